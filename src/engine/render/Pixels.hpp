#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

/// Reads a baked atlas page: these very bytes packed by Zstandard, which unpacks many times faster than PNG.
std::optional<Pixels> LoadAtlasPage(const std::string& file, glm::ivec2 size);

/// Reads a baked atlas page a band of rows at a time, so that the whole of it is never in memory at once. Each band
/// goes to `take` with the index of its top row, and but for the last has a multiple of four rows. Says whether the
/// file held exactly a page of that size.
bool ReadAtlasPageInBands(const std::string& file, glm::ivec2 size,
                          const std::function<void(int top, const Pixels& band)>& take);

/// Halved that many times over, each pixel the mean of those that it covers. A row or column left over is dropped.
Pixels Halved(const Pixels& pixels, int times = 1);

/// The bytes of a PNG file.
std::string EncodePng(const Pixels& pixels);

/// Writes a PNG file, and says whether that worked.
[[nodiscard]] bool SavePng(const Pixels& pixels, const std::string& file);

}  // namespace driftshot
