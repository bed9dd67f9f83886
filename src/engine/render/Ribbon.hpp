#pragma once

#include <span>

#include "engine/render/Gradient.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

class DrawList;

/// The look of a band that follows a path. The ramps run along it, from its first point to its last.
struct RibbonStyle {
  Ramp<float> width = 0.1f;
  Gradient color;
  Sprite sprite;            ///< Lies along the path. With none, the band is plain, with smooth edges and round ends.
  float tileLength = 0.f;   ///< The sprite repeats at this length; at 0 it is stretched over the whole path.
  float scrollSpeed = 0.f;  ///< Tiles a second of game time that a repeating sprite moves towards the last point.
  bool additive = false;
};

/// Adds a band along the points, which like its width are in the space of `matrix`.
void DrawRibbon(DrawList& list, const Affine& matrix, std::span<const Vec2> points, const RibbonStyle& style);

}  // namespace driftshot
