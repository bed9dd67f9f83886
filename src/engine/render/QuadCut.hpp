#pragma once

#include "engine/render/DrawList.hpp"

namespace driftshot {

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
