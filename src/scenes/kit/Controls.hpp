#pragma once

#include "engine/ui/LayoutGroups.hpp"
#include "scenes/kit/Widget.hpp"

namespace driftshot::Kit {

/// A `Toggle` drawn as a switch, best 170 x 96.
Widget Switch(std::string name, const Place& place, bool isOn = false);

/// A `Toggle` drawn as a button that lights up. It joins the nearest `ToggleGroup` above it. Give a caption, an icon or
/// both. Parts: "Face" (the look when off), "On", and "Text" and "Icon" if given.
Widget Tab(std::string name, const Place& place, const Caption& caption, Sprite icon = {}, Tone on = Tone::Gold,
           Tone off = Tone::Plum);
/// A row with a `ToggleGroup`, for tabs.
Widget TabRow(std::string name, const Place& place, float spacing = 12.f);

/// A `Slider` from 0 to 1, best 96 high.
Widget SliderBar(std::string name, const Place& place, Tone tone = Tone::Green, float value = 1.f);

/// A `Slider` that is either 0 or 1, and that a tap flips. Best 170 x 96.
Widget SliderSwitch(std::string name, const Place& place);

/// A `TextField`, best 100 high. Parts: "Text", "Placeholder".
Widget InputField(std::string name, const Place& place, const Caption& placeholder, int characterLimit);

/// A clipped `ScrollView` whose content is a line that grows with its children; a column also makes them as wide as
/// itself. Parts: "Viewport", "Content".
Widget ScrollList(std::string name, const Place& place, Axis axis = kVertical, float spacing = 14.f);
/// The same with a grid that scrolls up and down.
Widget ScrollGrid(std::string name, const Place& place, Vec2 cellSize, float spacing = 14.f);

}  // namespace driftshot::Kit
