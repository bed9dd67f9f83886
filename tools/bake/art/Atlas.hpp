#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/Cache.hpp"
#include "bake/art/Picture.hpp"

namespace driftshot::bake {

/// Where one sprite's pixels went.
struct SpritePlace {
  int page = 0;
  glm::ivec2 origin{0};            ///< On the page.
  PixelRect kept;                  ///< Of the untrimmed picture.
  std::vector<PixelRect> pieces;   ///< Of the kept part, to be drawn instead of the whole of it.
  std::vector<glm::vec2> outline;  ///< Round what can be seen of the kept part, if that saves enough (see `OutlineOf`).
  std::vector<LevelRows> levels;   ///< Of the kept part, to be painted plain or not at all (see `LevelBands`).
};

struct Atlas {
  struct Page {
    Path file;  ///< In the cache.
    glm::ivec2 size{0};
    /// The largest part of each sprite that lets nothing show through, of those large enough to be worth it.
    std::vector<PixelRect> opaqueAreas;
  };

  std::string digest;
  std::vector<Page> pages;
  std::vector<SpritePlace> places;  ///< In the order of the sprites given.
};

/// Draws, trims, pads and packs the sprites, unless the cache has the result already.
Atlas BakeAtlas(std::span<const SpriteSource* const> sprites, const Cache& cache);

}  // namespace driftshot::bake
