#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "bake/art/Blocks.hpp"
#include "bake/art/Picture.hpp"

namespace driftshot::bake {

/// More than any outline has corners.
inline constexpr size_t kMostOutlineCorners = 80;

/// The corners of a polygon inside a part of a page that holds all of it that filtering may find anything in, as
/// shares of the part's width and height up and right from its bottom left corner: a picture drawn as the triangles
/// of this fan, each from the first corner to two neighbours that follow it, paints less than its square and shows
/// the same. A round picture comes out as a polygon round its circle, a star as a star round its hub, which is then
/// the first corner. None, for a picture that would save too little of its square to pay for the triangles.
std::vector<glm::vec2> OutlineOf(const Opacity& clear, const PixelRect& part);

}  // namespace driftshot::bake
