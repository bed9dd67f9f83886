#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace driftshot::bake {

struct PackedBox {
  int page = 0;
  glm::ivec2 origin{0};
};

struct Packing {
  std::vector<glm::ivec2> pageSizes;
  std::vector<PackedBox> boxes;  ///< In the order of the sizes given.
};

/// Lays boxes out on as few and as small pages as it can. No box may be larger than `largestSide`.
/// Boxes and pages lie on a grid of four pixels, so that two halvings of a page keep its boxes apart.
Packing Pack(std::span<const glm::ivec2> sizes, int largestSide);

}  // namespace driftshot::bake
