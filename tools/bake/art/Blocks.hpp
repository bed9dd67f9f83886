#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace driftshot::bake {

/// Premultiplied red, green, blue and alpha bytes, the top row first.
struct Colours {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> bytes;
};

/// Each pixel the mean of the four that it covers, rounded. A row or column left over is dropped.
Colours Halved(const Colours& colours);

/// The pixels in blocks of four by four, sixteen bytes each, in the form that the game's `Blocks.hpp` describes.
/// Blocks that reach past the right or bottom edge repeat the edge's pixels.
std::string Compressed(const Colours& colours);

/// An atlas page as the game reads it: each of its levels, smaller by half each time, compressed and packed by
/// Zstandard in a frame of its own.
std::string PackedPage(Colours page, int levels);

}  // namespace driftshot::bake
