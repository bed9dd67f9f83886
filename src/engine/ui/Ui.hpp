#pragma once

// Everything that the template of a screen needs. A behaviour includes only the widgets that it uses.

#include "engine/scene/Builder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LayoutGroups.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RecycledList.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"

namespace driftshot {

/// Starts an object with a rectangle, which covers its parent unless it is placed.
///
///     Ui("Title", Top(0, -40).Size(600, 90)).With<Label>({.text = "Arsenal", .style = {.size = 64}})
inline Builder Ui(std::string name, const Place& place = Stretch()) {
  return Build(std::move(name)).With<RectTransform>(place);
}

/// For a child of a layout group, which needs only a size.
inline Place Sized(float width, float height) { return Centre().Size(width, height); }

/// Starts a canvas that covers the screen.
inline Builder ScreenCanvas(std::string name, SortingLayer layer, int order = 0) {
  return Ui(std::move(name), Centre()).With<Canvas>({.space = Canvas::Space::Screen, .layer = layer, .order = order});
}

/// Starts a canvas that lives in the world, such as a health bar. `scale` is the world length of a canvas unit.
inline Builder WorldCanvas(std::string name, Vec2 size, float scale, SortingLayer layer, int order = 0) {
  return Ui(std::move(name), Centre().Size(size)).Scale(scale).With<Canvas>({.layer = layer, .order = order});
}

}  // namespace driftshot
