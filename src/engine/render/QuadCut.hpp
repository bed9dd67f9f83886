#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/render/DrawList.hpp"

namespace driftshot {

/// How much of the plane a rectangle covers; none if it is empty.
inline float AreaOf(const Rect& rect) { return std::max(rect.Width(), 0.f) * std::max(rect.Height(), 0.f); }

/// Whether a quad is an upright rectangle, its sides along the axes.
inline bool IsUpright(const Quad& quad) {
  return quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
         quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x;
}

/// Whether a quad covers what is behind it as far as its texture lets it: none of its corners fades or adds light.
inline bool IsSolid(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.a == UINT8_MAX; });
}

/// Whether a quad is an upright rectangle whose corners change evenly across it, in texture coordinates, colours,
/// flashes and shading alike: then each upright part of it can be drawn as a quad of its own and look the same.
bool IsCuttable(const Quad& quad);

/// The part of a cuttable quad within an upright rectangle that lies inside it. Colours in between the corners are
/// rounded to the nearest step, which no eye can tell.
Quad CutOut(const Quad& quad, const Rect& part);

/// Up to four upright rectangles that together cover `whole` but for `hole`, without overlapping. Rows the full width
/// of `whole` go above and below the hole; they hold the most, and the fewest cuts are then across the rows.
int Around(const Rect& whole, const Rect& hole, std::array<Rect, 4>& pieces);

}  // namespace driftshot
