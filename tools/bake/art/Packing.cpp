/*
 * Places boxes on pages, one page after another. Sizes are rounded up to whole cells, then each
 * round tries many page widths on the boxes still waiting and keeps the cheapest try. Boxes that
 * this page cannot hold wait for the next, and their ids lead each place back to its index in the
 * input.
 */
#include "bake/art/Packing.hpp"

#include <algorithm>
#include <tuple>

#include <glm/common.hpp>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace driftshot::bake {
namespace {

constexpr int kCellPixels = 4;
constexpr int kWidthsTried = 128;

/// One try at filling a page, measured in cells.
struct Attempt {
  std::vector<stbrp_rect> boxes;
  glm::ivec2 extent{0};
  int filled = 0;

  /// Holding more matters most, then taking less room. The longer side counts a little, to favour square pages.
  auto Cost() const { return std::tuple(-filled, extent.x * extent.y + 4 * std::max(extent.x, extent.y)); }
};

Attempt Fill(const std::vector<stbrp_rect>& boxes, int width, int height) {
  Attempt attempt{boxes};
  // With as many nodes as the page has cells across, stb can place a box at any cell; with fewer
  // it may round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  stbrp_pack_rects(&context, attempt.boxes.data(), static_cast<int>(boxes.size()));
  for (const stbrp_rect& box : attempt.boxes) {
    if (!box.was_packed) continue;
    attempt.extent = glm::max(attempt.extent, {box.x + box.w, box.y + box.h});
    attempt.filled += box.w * box.h;
  }
  return attempt;
}

Attempt BestFill(const std::vector<stbrp_rect>& boxes, int side) {
  Attempt best = Fill(boxes, side, side);
  for (int step = 1; step < kWidthsTried; ++step) {
    // For a side of 512 cells the widths tried are 4, 8 and so on to 508, after the full width
    // above. A tie keeps the earlier try.
    Attempt attempt = Fill(boxes, std::max(1, side * step / kWidthsTried), side);
    if (attempt.Cost() < best.Cost()) best = std::move(attempt);
  }
  return best;
}

}  // namespace

Packing Pack(std::span<const glm::ivec2> sizes, int largestSide) {
  std::vector<stbrp_rect> waiting;
  for (const glm::ivec2 size : sizes) {
    const glm::ivec2 cells = (size + kCellPixels - 1) / kCellPixels;
    waiting.push_back({.id = static_cast<int>(waiting.size()), .w = cells.x, .h = cells.y});
  }

  Packing packing{.boxes = std::vector<PackedBox>(sizes.size())};
  while (!waiting.empty()) {
    const Attempt page = BestFill(waiting, largestSide / kCellPixels);
    waiting.clear();
    for (const stbrp_rect& box : page.boxes) {
      if (box.was_packed) {
        // The page's size is added only after this loop, so the count so far is this page's index.
        packing.boxes[box.id] = {static_cast<int>(packing.pageSizes.size()), glm::ivec2(box.x, box.y) * kCellPixels};
      } else {
        waiting.push_back(box);
      }
    }
    packing.pageSizes.push_back(page.extent * kCellPixels);
  }
  return packing;
}

}  // namespace driftshot::bake
