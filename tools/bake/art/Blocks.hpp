#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Blocks.hpp"

namespace driftshot::bake {

/// Premultiplied red, green, blue and alpha bytes, the top row first.
struct Colours {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> bytes;
};

/// Each pixel the mean of the four that it covers, rounded. A row or column left over is dropped.
Colours Halved(const Colours& colours);

/// Red, green and blue apart from alpha, as a page that keeps them so holds them. A clear pixel takes the colour of
/// those round it, so that filtering towards it finds the colour of the edge and not black, and its block is no harder
/// to compress.
Colours Straight(const Colours& colours);

/// The pixels in blocks of four by four, sixteen bytes each, in the form that the game's `Blocks.hpp` describes.
/// Blocks that reach past the right or bottom edge repeat the edge's pixels.
std::string Compressed(const Colours& colours);

/// Whether each pixel of a picture lets nothing show through, the top row first.
struct Opacity {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> opaque;

  bool At(int x, int y) const { return opaque[static_cast<size_t>(y) * size.x + x] != 0; }
};

/// The pixels of compressed blocks, for a picture of this size, whose alpha comes out at 255 on every graphics card:
/// those that take an end of their block that is 255, or a step between two ends that both are. Cards round the other
/// steps each their own way, so that one a little short of an end of 255 may come out at 254.
Opacity OpaqueIn(std::string_view blocks, glm::ivec2 size);

/// The pixels of compressed blocks that come out as nothing at all on every graphics card, given as the `Opacity` of
/// the clear: those whose alpha takes an end of their block that is 0, or a step between two ends that both are, and
/// whose colour, in blocks that hold it premultiplied, does the same. A clear pixel with some colour left in it would
/// still add light; one of a page that keeps colour apart is multiplied by its alpha when it is read.
Opacity ClearIn(std::string_view blocks, glm::ivec2 size, BlockColours storage);

/// What the art on a page asks of it.
struct PageMarks {
  bool soft = false;      ///< Large soft translucent art, such as a beam of light.
  bool backdrop = false;  ///< Scenery that a match paints all over every frame.
};

/// An atlas page as the game reads it: a byte that says how its blocks hold colour and whether the page is one of
/// backdrops, then each of its levels, smaller by half each time, compressed, each packed by Zstandard in a frame of
/// its own. A page of `soft` art keeps colour
/// apart from alpha if that gives it back, multiplied again, closer to what it was. That is so for most pages, but
/// without a graphics card they are drawn a slower way that takes more memory, so only those that need it ask. If
/// asked, also says which pixels of each level come out opaque, and which clear. A page that is all white says so, for
/// a card that samples pixels to take its colour from its alpha.
std::string PackedPage(Colours page, int levels, const PageMarks& marks = {}, std::vector<Opacity>* opacity = nullptr,
                       std::vector<Opacity>* clearness = nullptr);

}  // namespace driftshot::bake
