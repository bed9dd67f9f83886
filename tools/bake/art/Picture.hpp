#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "bake/art/Blocks.hpp"
#include "bake/art/SpriteSource.hpp"

namespace driftshot::bake {

/// The longest side of any picture. Every graphics chip that the game runs on takes textures this large.
inline constexpr int kLargestSide = 4096;

/// A rectangle of pixels, from the top left.
struct PixelRect {
  glm::ivec2 origin{0};
  glm::ivec2 size{0};
};

/// Premultiplied pixels in Cairo's layout: one 0xAARRGGBB word each, the top row first.
struct Picture {
  explicit Picture(glm::ivec2 pixelSize) : size(pixelSize), pixels(static_cast<size_t>(size.x) * size.y) {}

  uint32_t& At(int x, int y) { return pixels[y * size.x + x]; }
  uint32_t At(int x, int y) const { return pixels[y * size.x + x]; }

  glm::ivec2 size;
  std::vector<uint32_t> pixels;
};

/// Draws a sprite over the whole of a picture of this size.
Picture Rasterise(const SpriteSource& sprite, glm::ivec2 size);

/// Lays the sprite's haze over it, as far scenery is seen through the air: it keeps its alpha.
void LayHaze(const SpriteSource& sprite, Picture& picture);

/// The part that has anything in it, with one clear pixel round it to keep a turned sprite's edge smooth.
PixelRect VisiblePart(const Picture& picture);

Picture Cropped(const Picture& picture, const PixelRect& part);

/// Upright parts of a picture that together hold all of it that has anything in it, so that a large picture that is
/// mostly clear paints less of the screen. A clear margin round each keeps filtering, down to smaller mipmap levels,
/// as it was over the whole. Along a tiled axis the picture wraps round. None, when the whole is hardly larger.
std::vector<PixelRect> Pieces(const Picture& picture, glm::bvec2 tiled);

/// Rows of a picture that are each one colour all the way across, and whose colour changes evenly from the first to
/// the last, such as the deep part of a band of the sea: they can be painted as a plain quad with a gradient, or not at
/// all where they are clear. A margin a little wider than a piece's keeps them from any row that is not level, so that
/// filtering at every level reads only level rows inside them.
struct LevelRows {
  int top = 0;  ///< The first row, from the top.
  int height = 0;
  /// Premultiplied red, green, blue and alpha at the band's top edge and at its bottom edge.
  std::array<uint8_t, 4> topColour{};
  std::array<uint8_t, 4> bottomColour{};
};

/// The level rows of a picture, top first, in stretches that are each even to within two steps of 255 and at least
/// `kLeastLevelRows` high.
std::vector<LevelRows> LevelBands(const Picture& picture);

inline constexpr int kLeastLevelRows = 8;

/// Writes the pixels as they are, still premultiplied.
void WritePng(const Picture& picture, const Path& file);

/// The levels of an atlas page: itself, its half and its quarter, as far as the padding keeps its sprites apart.
inline constexpr int kPageLevels = 3;

/// Where an atlas page lets nothing show through, and where it shows nothing at all: the pixels about any point of
/// which filtering reads only opaque ones, or only clear ones, at whichever of its levels or between two.
struct PageCover {
  Opacity opaque;
  Opacity clear;  ///< In the form of an `Opacity`, of the clear.
};

/// Writes an atlas page as the game uploads it: each level, smaller by half each time, as blocks that the graphics
/// card samples as they are, packed by Zstandard in a frame of its own, with its marks (see `PackedPage`).
PageCover WritePage(const Picture& picture, const PageMarks& marks, const Path& file);

/// Opaque areas smaller than this either way are not worth what they cost to use.
inline constexpr int kLeastOpaqueSide = 32;

/// The largest upright rectangle in a part of a page that lets nothing show through, unless it is narrower or lower
/// than `kLeastOpaqueSide`.
std::optional<PixelRect> LargestOpaqueArea(const Opacity& opacity, const PixelRect& part);
}  // namespace driftshot::bake
