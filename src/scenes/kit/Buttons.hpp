#pragma once

#include "scenes/kit/Widget.hpp"

// Each has its `Button` on the root, whose scale is free to be animated, and its picture on the part "Face".
// They sink when pressed and turn grey when not interactable. The click's sound is for the handler to raise.
// Make them 96 high or more; 120 is usual.
namespace driftshot::Kit {

/// Nothing on its face yet: add with `Holding`.
Widget BlankButton(std::string name, const Place& place, Tone tone);
/// Parts: "Text".
Widget TextButton(std::string name, const Place& place, Tone tone, const Caption& caption);
/// An icon before the text. Parts: "Icon", "Text".
Widget IconTextButton(std::string name, const Place& place, Tone tone, Sprite icon, const Caption& caption);
/// A currency's icon and an amount, centred together. Parts: "Icon", "Text".
Widget PriceButton(std::string name, const Place& place, Tone tone, Sprite currency, const Caption& amount);
/// A rounded square, with an optional caption across its foot. Parts: "Icon", and "Text" if there is a caption.
Widget IconButton(std::string name, const Place& place, Tone tone, Sprite icon, const Caption& caption = {});
/// Parts: "Icon".
Widget RoundButton(std::string name, const Place& place, Tone tone, Sprite icon);
/// The red cross, on its parent's upper right corner unless placed elsewhere.
Widget CloseButton(std::string name, const Place& place = CentredOn({1.f, 1.f}, -30.f, -30.f).Size(112.f, 118.f));
/// Any picture as a button; without one, whatever it is given to hold.
Widget PictureButton(std::string name, const Place& place, Sprite sprite = {});

}  // namespace driftshot::Kit
