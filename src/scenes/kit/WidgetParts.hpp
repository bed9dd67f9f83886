#pragma once

#include "engine/ui/Image.hpp"
#include "scenes/kit/Widget.hpp"

// What the kit's widgets are made of, for a screen that needs one of its own.
namespace driftshot::Kit {

/// A sliced picture of that height, whose ends stay round.
Widget Capsule(std::string name, const Place& place, const Sprite& sprite, float height, Fill fill = Fill::None);

/// The shell of a control: a root with `PressFeedback`, and on it a "Face" that shows the sprite, if there is one.
Widget Pressable(std::string name, const Place& place, Sprite sprite);

/// The height that a widget's parts are scaled to: that of its place, or `usual` if that depends on the parent.
float HeightOf(const Place& place, float usual);

}  // namespace driftshot::Kit
