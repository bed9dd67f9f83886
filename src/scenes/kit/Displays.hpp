#pragma once

#include "scenes/kit/Widget.hpp"

namespace driftshot::Kit {

/// A groove, 30 to 70 high, whose `Image` "Fill" takes a fill amount. Parts: "Fill", and an empty "Text" over it.
Widget Bar(std::string name, const Place& place, Tone tone = Tone::Green, float amount = 1.f);

/// The tile of an item, best 150 or larger. Parts: "Face", "Icon", "Amount" (empty), "Selection" (hidden).
Widget ItemCell(std::string name, const Place& place, Tone tone = Tone::Blue, Sprite icon = {});
/// The same with a `Button`.
Widget ItemButton(std::string name, const Place& place, Tone tone = Tone::Blue, Sprite icon = {});

/// The red dot that says "new" or counts, on its parent's upper right corner unless placed elsewhere. Parts: "Text".
Widget Badge(std::string name, const Caption& caption = "!",
             const Place& place = CentredOn({1.f, 1.f}, -12.f, -12.f).Size(56.f, 52.f));

/// An amount on a dark capsule with an icon over its left end, best 280 x 68. Parts: "Icon", "Text".
Widget CurrencyPill(std::string name, const Place& place, Sprite icon, const Caption& amount = "0");

/// A face in a porthole. Parts: "Icon".
Widget Portrait(std::string name, const Place& place, Sprite face = {});

/// A lifebuoy that turns while the player waits, whatever the time scale.
Widget Spinner(std::string name, const Place& place);

/// Slowly turning rays, for behind a prize.
Widget Rays(std::string name, const Place& place, Color tint = Palette::Gold);

}  // namespace driftshot::Kit
