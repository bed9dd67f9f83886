/*
 * Turns a list of sprites into packed pages and a text layout in a cache folder, then reads that
 * layout back as an `Atlas`. `BakeAtlas` has `WriteAtlas` run only if the cache has no entry for
 * the sprites' fingerprints, but `ReadAtlas` runs either way, so fresh and cached results take the
 * same path. The layout is bare numbers without names, so the writer and the reader must agree on
 * their order, and a change to it needs a new `kAtlasVersion`. Sprites are known by their index
 * throughout, from the list given to the places returned.
 */
#include "bake/art/Atlas.hpp"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/core.h>

#include "bake/art/Outline.hpp"
#include "bake/art/Packing.hpp"

namespace driftshot::bake {
namespace {

/// Raise this when the same sources would give other pages, so that cached ones are not used.
constexpr int kAtlasVersion = 26;

/// Pixels round each sprite, enough to keep its neighbours out of two smaller mipmap levels.
constexpr int kPadding = 4;

constexpr std::string_view kLayoutFile = "layout";

Path PageFile(const Path& folder, size_t page) { return folder / fmt::format("{}.zst", page); }

/// The pixel that filtering should find at a place beyond the edge: the far side of a tile, or else the edge again.
int Continued(int place, int length, bool tiled) {
  // For a length of 8, place -1 gives 7 if tiled and 0 if not, and place 8 gives 0 or 7. The
  // length is added because `%` keeps the sign of a negative place.
  return tiled ? (place % length + length) % length : std::clamp(place, 0, length - 1);
}

// `origin` is where the picture itself starts, not its padding. The loops begin `kPadding` pixels
// before it, so the box on the page must have that margin on all four sides.
void Paste(const Picture& picture, glm::bvec2 tiled, glm::ivec2 origin, Picture& page) {
  for (int y = -kPadding; y < picture.size.y + kPadding; ++y) {
    for (int x = -kPadding; x < picture.size.x + kPadding; ++x) {
      page.At(origin.x + x, origin.y + y) =
          picture.At(Continued(x, picture.size.x, tiled.x), Continued(y, picture.size.y, tiled.y));
    }
  }
}

// The size is checked with its padding and before anything is drawn, so that the fault names the
// sprite and its size instead of arising later in packing.
Picture DrawWhole(const SpriteSource& sprite) {
  const glm::ivec2 size = sprite.PixelSize();
  if (std::max(size.x, size.y) + 2 * kPadding > kLargestSide) {
    throw SourceError(sprite.file, fmt::format("\"{}\" is {} by {} pixels, too large for a page: lower its density",
                                               sprite.path, size.x, size.y));
  }
  Picture picture = Rasterise(sprite, size);
  LayHaze(sprite, picture);
  return picture;
}

// The vectors filled by the first loop run parallel to `sprites`. Pixels are all pasted before any
// page is written, because opaque areas, clear bands and outlines are worked out from the cover of
// the finished page.
void WriteAtlas(std::span<const SpriteSource* const> sprites, const Path& folder) {
  std::vector<Picture> pictures;
  std::vector<PixelRect> kept;
  std::vector<glm::ivec2> paddedSizes;
  std::vector<std::vector<PixelRect>> pieces;
  std::vector<std::vector<LevelRows>> levels;
  for (const SpriteSource* sprite : sprites) {
    const Picture whole = DrawWhole(*sprite);
    kept.push_back(sprite->IsTrimmed() ? VisiblePart(whole) : PixelRect{.size = whole.size});
    pictures.push_back(Cropped(whole, kept.back()));
    // The borders of a sliced sprite stretch apart, which pieces of the picture cannot follow.
    const bool sliced = sprite->slice != std::array<float, 4>{};
    pieces.push_back(sliced ? std::vector<PixelRect>() : Pieces(pictures.back(), sprite->tiled));
    levels.push_back(sliced ? std::vector<LevelRows>() : LevelBands(pictures.back()));
    // A kept part of 100 by 50 pixels asks for a box of 108 by 58.
    paddedSizes.push_back(kept.back().size + 2 * kPadding);
  }

  const Packing packing = Pack(paddedSizes, kLargestSide);
  std::vector<Picture> pages(packing.pageSizes.begin(), packing.pageSizes.end());
  std::vector<PageMarks> marks(pages.size());
  for (size_t index = 0; index < sprites.size(); ++index) {
    Paste(pictures[index], sprites[index]->tiled, packing.boxes[index].origin + kPadding,
          pages[packing.boxes[index].page]);
    // Marks belong to a whole page, so a single soft or backdrop sprite sets them for all its
    // neighbours there.
    PageMarks& page = marks[packing.boxes[index].page];
    page.soft |= sprites[index]->soft;
    page.backdrop |= sprites[index]->backdrop;
  }

  std::string layout = fmt::format("{}\n", pages.size());
  std::vector<std::vector<glm::vec2>> outlines(sprites.size());
  for (size_t page = 0; page < pages.size(); ++page) {
    const PageCover cover = WritePage(pages[page], marks[page], PageFile(folder, page));
    std::vector<PixelRect> areas;
    for (size_t index = 0; index < sprites.size(); ++index) {
      if (packing.boxes[index].page != static_cast<int>(page)) continue;
      const PixelRect onPage{packing.boxes[index].origin + kPadding, kept[index].size};
      // Each sprite adds at most one area, which is why `ReadAtlas` can refuse a page with more
      // areas than there are sprites.
      const std::optional<PixelRect> area = LargestOpaqueArea(cover.opaque, onPage);
      if (area) areas.push_back(*area);
      // A clear band is not drawn at all, so it holds only rows that come out clear wherever any level is read.
      std::vector<LevelRows>& bands = levels[index];
      // Band rows count from the top of the kept part, so the page origin is added to look them
      // up. Only bands with all colour bytes zero are shortened: one with top 10 and height 20,
      // whose rows 10, 11 and 29 are not clear, ends up with top 12 and height 17.
      for (LevelRows& band : bands) {
        if (band.topColour != std::array<uint8_t, 4>{} || band.bottomColour != std::array<uint8_t, 4>{}) continue;
        const auto clearRow = [&](int row) {
          for (int x = 0; x < onPage.size.x; ++x) {
            if (!cover.clear.At(onPage.origin.x + x, onPage.origin.y + row)) return false;
          }
          return true;
        };
        while (band.height > 0 && !clearRow(band.top)) ++band.top, --band.height;
        while (band.height > 0 && !clearRow(band.top + band.height - 1)) --band.height;
      }
      // This comes after the shortening, which may have left a band too low to be worth keeping.
      std::erase_if(bands, [](const LevelRows& band) { return band.height < kLeastLevelRows; });
      // One sliced or tiled is not drawn whole.
      const SpriteSource& sprite = *sprites[index];
      if (sprite.slice == std::array<float, 4>{} && !sprite.tiled.x && !sprite.tiled.y)
        outlines[index] = OutlineOf(cover.clear, onPage);
    }
    // A page's line holds its width, height and number of areas, then four numbers for each area.
    // Every list in the layout is led by its length in this way.
    layout += fmt::format("{} {} {}", pages[page].size.x, pages[page].size.y, areas.size());
    for (const PixelRect& area : areas) {
      layout += fmt::format(" {} {} {} {}", area.origin.x, area.origin.y, area.size.x, area.size.y);
    }
    layout += '\n';
  }

  // The sprites' lines follow those of the pages, in the order given. The origin written is that
  // of the pixels, past the padding.
  for (size_t index = 0; index < sprites.size(); ++index) {
    const glm::ivec2 origin = packing.boxes[index].origin + kPadding;
    const PixelRect& part = kept[index];
    layout += fmt::format("{} {} {} {} {} {} {} {}", packing.boxes[index].page, origin.x, origin.y, part.origin.x,
                          part.origin.y, part.size.x, part.size.y, pieces[index].size());
    for (const PixelRect& piece : pieces[index]) {
      layout += fmt::format(" {} {} {} {}", piece.origin.x, piece.origin.y, piece.size.x, piece.size.y);
    }
    layout += fmt::format(" {}", outlines[index].size());
    // By default fmt writes the shortest digits that read back as the same float, so corners
    // survive the trip through text.
    for (const glm::vec2 corner : outlines[index]) layout += fmt::format(" {} {}", corner.x, corner.y);
    layout += fmt::format(" {}", levels[index].size());
    for (const LevelRows& band : levels[index]) {
      layout += fmt::format(" {} {}", band.top, band.height);
      for (const uint8_t byte : band.topColour) layout += fmt::format(" {}", byte);
      for (const uint8_t byte : band.bottomColour) layout += fmt::format(" {}", byte);
    }
    layout += '\n';
  }
  WriteFile(folder / kLayoutFile, layout);
}

std::istream& operator>>(std::istream& stream, glm::ivec2& pair) { return stream >> pair.x >> pair.y; }

// Goes through an `int`, since `>>` into a `uint8_t` would take one character: "255" would give
// the code of "2". A value out of range fails the stream, which `ReadAtlas` notices at its end.
uint8_t ReadByte(std::istream& stream) {
  int value = 0;
  stream >> value;
  if (value < 0 || value > UINT8_MAX) stream.setstate(std::ios::failbit);
  return static_cast<uint8_t>(value);
}

// Once the stream has failed, later reads do nothing, so one check at the end covers them all.
// Each count is checked before its `resize`, so that a damaged number cannot ask for a huge amount
// of memory.
Atlas ReadAtlas(const Path& folder, size_t spriteCount) {
  std::istringstream layout(ReadFile(folder / kLayoutFile));
  size_t pageCount = 0;
  layout >> pageCount;
  // The layout does not hold the number of sprites, so the caller gives it. The folder's name
  // serves as the digest, which `ArtBake` puts into the names of the published pages.
  Atlas atlas{.digest = folder.filename(), .places = std::vector<SpritePlace>(spriteCount)};
  // The page count has no limit of its own, but too large a one ends the loop as soon as a read
  // fails.
  for (size_t page = 0; page < pageCount && layout; ++page) {
    Atlas::Page& read = atlas.pages.emplace_back(PageFile(folder, page));
    size_t areaCount = 0;
    layout >> read.size >> areaCount;
    if (areaCount > spriteCount) layout.setstate(std::ios::failbit);
    read.opaqueAreas.resize(layout ? areaCount : 0);
    for (PixelRect& area : read.opaqueAreas) layout >> area.origin >> area.size;
  }
  for (SpritePlace& place : atlas.places) {
    size_t pieceCount = 0;
    layout >> place.page >> place.origin >> place.kept.origin >> place.kept.size >> pieceCount;
    // This limit and `kMostBands` also apply to a layout just written, so neither may be lower
    // than what `Pieces` and `LevelBands` can give.
    constexpr size_t kMostPieces = 64;
    if (pieceCount > kMostPieces) layout.setstate(std::ios::failbit);
    place.pieces.resize(layout ? pieceCount : 0);
    for (PixelRect& piece : place.pieces) layout >> piece.origin >> piece.size;
    size_t cornerCount = 0;
    layout >> cornerCount;
    if (cornerCount > kMostOutlineCorners) layout.setstate(std::ios::failbit);
    place.outline.resize(layout ? cornerCount : 0);
    for (glm::vec2& corner : place.outline) layout >> corner.x >> corner.y;
    size_t bandCount = 0;
    layout >> bandCount;
    constexpr size_t kMostBands = 64;
    if (bandCount > kMostBands) layout.setstate(std::ios::failbit);
    place.levels.resize(layout ? bandCount : 0);
    for (LevelRows& band : place.levels) {
      layout >> band.top >> band.height;
      for (uint8_t& byte : band.topColour) byte = ReadByte(layout);
      for (uint8_t& byte : band.bottomColour) byte = ReadByte(layout);
    }
  }
  if (!layout) throw SourceError(folder, "is damaged: delete it");
  return atlas;
}

}  // namespace

Atlas BakeAtlas(std::span<const SpriteSource* const> sprites, const Cache& cache) {
  std::string inputs = fmt::format("atlas {}\n", kAtlasVersion);
  // The order of the sprites is part of the key, as it must be: places are stored by index, so the
  // same sprites in another order would be given each other's places.
  for (const SpriteSource* sprite : sprites) inputs += sprite->Fingerprint();
  const Path entry = cache.Entry(Digest(inputs), [&](const Path& folder) { WriteAtlas(sprites, folder); });
  return ReadAtlas(entry, sprites.size());
}

}  // namespace driftshot::bake
