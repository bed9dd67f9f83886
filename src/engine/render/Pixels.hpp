#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

/// A colour as it is stored and blended: a byte to a channel, already multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(const Color& color) {
    const float alpha = Clamp01(color.a) * 255.f;
    const auto channel = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1.f)};
  }

  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Pixels {
  glm::ivec2 size{0};
  std::vector<Pixel> data;

  static Pixels Filled(glm::ivec2 size, const Color& color);

  Pixel& At(int x, int y) { return data[static_cast<size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return data[static_cast<size_t>(y) * size.x + x]; }
};

/// Reads the bytes of a PNG or JPEG file. Gives nothing if they are not a picture.
std::optional<Pixels> DecodeImage(std::string_view bytes);

/// A page is baked with its half and its quarter: the padding between its sprites keeps them apart no further.
inline constexpr int kAtlasLevels = 3;

/// The size of a page halved that many times, an odd row or column dropped each time.
glm::ivec2 AtlasLevelSize(glm::ivec2 size, int level);

/// How the blocks of an atlas page (see `Blocks.hpp`) hold colour. Most are premultiplied, as pixels are. A page of
/// large soft pictures keeps colour apart from alpha: there a colour that fades out is one colour and a ramp of alpha,
/// which the alpha's eight steps follow smoothly, where premultiplied it would be a ramp of colour that each block
/// rounds to two 5:6:5 ends. A page of white patterns to be tinted, like the sea's, is all white, premultiplied: its
/// colour is its alpha, which the blocks' eight steps of alpha keep better than their 5:6:5 colours do.
enum class BlockColours : std::uint8_t { Premultiplied, Straight, White };

/// Set beside the colours in a page's first byte when its pictures are backdrops, which a match paints all over every
/// frame: without a graphics card, sampling blocks for those costs more than the memory that pixels take.
inline constexpr std::uint8_t kBackdropPage = 0x80;

/// Some rows of blocks of one level of an atlas page.
struct PageBand {
  int level = 0;
  int top = 0;         ///< The first of its rows of pixels, a multiple of four.
  glm::ivec2 size{0};  ///< In pixels: the level's width, and the rows that the blocks cover.
  std::span<const std::uint8_t> blocks;
  BlockColours colours = BlockColours::Premultiplied;  ///< Of the whole page.
  bool backdrop = false;                               ///< The whole page is marked as one of backdrops.
};

/// Reads a baked atlas page a band at a time, so that the whole of it is never in memory at once. The page holds a
/// byte that says how its blocks hold colour and whether it is one of backdrops, then each level's blocks (see
/// `Blocks.hpp`), the largest first, each packed by Zstandard in a frame of its own. The levels from `first` to `last`
/// go to `take` in order, each from its top. Says whether the file held exactly a page of that size.
bool ReadAtlasPageInBands(const std::string& file, glm::ivec2 size, int first, int last,
                          const std::function<void(const PageBand& band)>& take);

/// The pixels of a baked atlas page at its full size.
std::optional<Pixels> LoadAtlasPage(const std::string& file, glm::ivec2 size);

/// Halved that many times over, each pixel the mean of those that it covers. A row or column left over is dropped.
Pixels Halved(const Pixels& pixels, int times = 1);

/// The bytes of a PNG file.
std::string EncodePng(const Pixels& pixels);

/// Writes a PNG file, and says whether that worked.
[[nodiscard]] bool SavePng(const Pixels& pixels, const std::string& file);

}  // namespace driftshot
