/*
 * Unpacks compressed picture blocks into plain pixels. DecodeBlocks walks the blocks in rows, has
 * each decoded into a small buffer and copies the part that lies within the picture. A block's
 * alpha and colour are decoded apart and joined pixel by pixel, where the storage mode decides
 * whether colour is multiplied by alpha, kept or replaced by white.
 */
#include "engine/render/Blocks.hpp"

#include <array>

namespace driftshot {
namespace {

// The low byte comes first: 0x34, 0x12 reads as 0x1234.
std::uint16_t Word(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

std::array<std::uint8_t, 3> Expanded(std::uint16_t colour) {
  const int red = colour >> 11;
  const int green = (colour >> 5) & 63;
  const int blue = colour & 31;
  // The top bits are repeated at the bottom so that the full range is reached: red 31 becomes 248
  // | 7 = 255, and 0 stays 0.
  return {static_cast<std::uint8_t>(red << 3 | red >> 2), static_cast<std::uint8_t>(green << 2 | green >> 4),
          static_cast<std::uint8_t>(blue << 3 | blue >> 2)};
}

/// The alpha of each of the block's sixteen pixels.
std::array<std::uint8_t, 16> Alphas(const std::uint8_t* block) {
  const int first = block[0];
  const int second = block[1];
  std::array<int, 8> steps{first, second};
  // The order of the ends chooses the table. A larger first end gives six steps between them: 70
  // and 0 give 60, 50, 40, 30, 20, 10. Otherwise there are four, with 0 and 255 filling the last
  // two places.
  if (first > second) {
    for (int step = 2; step < 8; ++step) steps[step] = ((8 - step) * first + (step - 1) * second + 3) / 7;
  } else {
    for (int step = 2; step < 6; ++step) steps[step] = ((6 - step) * first + (step - 1) * second + 2) / 5;
    steps[6] = 0;
    steps[7] = 255;
  }
  std::uint64_t indices = 0;
  // The indices are packed across byte borders, pixel 5 using bits 15 to 17, so all six bytes are
  // joined first. They are widened before shifting because the last moves by 40 bits.
  for (int byte = 0; byte < 6; ++byte) indices |= std::uint64_t{block[2 + byte]} << (8 * byte);
  std::array<std::uint8_t, 16> alphas{};
  for (int pixel = 0; pixel < 16; ++pixel)
    alphas[pixel] = static_cast<std::uint8_t>(steps[(indices >> (3 * pixel)) & 7]);
  return alphas;
}

std::uint8_t Premultiplied(std::uint8_t colour, std::uint8_t alpha) {
  // Adding 127 rounds to the nearest: colour 200 at alpha 128 gives 25727 / 255 = 100.
  return static_cast<std::uint8_t>((colour * alpha + 127) / 255);
}

void DecodeBlock(const std::uint8_t* block, BlockColours storage, std::array<Pixel, 16>& pixels) {
  const std::array<std::uint8_t, 16> alphas = Alphas(block);
  const auto first = Expanded(Word(block + 8));
  const auto second = Expanded(Word(block + 10));
  // Four colours whatever the order of the ends: this kind of block has its own alpha.
  std::array<std::array<std::uint8_t, 3>, 4> colours{first, second};
  for (int channel = 0; channel < 3; ++channel) {
    // Adding 1 rounds the thirds to the nearest: ends 255 and 0 give 170 here and 85 below.
    colours[2][channel] = static_cast<std::uint8_t>((2 * first[channel] + second[channel] + 1) / 3);
    colours[3][channel] = static_cast<std::uint8_t>((first[channel] + 2 * second[channel] + 1) / 3);
  }
  std::uint32_t indices = 0;
  for (int byte = 0; byte < 4; ++byte) indices |= std::uint32_t{block[12 + byte]} << (8 * byte);
  for (int pixel = 0; pixel < 16; ++pixel) {
    const auto& colour = colours[(indices >> (2 * pixel)) & 3];
    const std::uint8_t alpha = alphas[pixel];
    if (storage == BlockColours::White) {
      // The stored colour is ignored; white multiplied by alpha is alpha in each channel.
      pixels[pixel] = {alpha, alpha, alpha, alpha};
    } else if (storage == BlockColours::Straight) {
      pixels[pixel] = {Premultiplied(colour[0], alpha), Premultiplied(colour[1], alpha),
                       Premultiplied(colour[2], alpha), alpha};
    } else {
      pixels[pixel] = {colour[0], colour[1], colour[2], alpha};
    }
  }
}

}  // namespace

// Rounds up, so a side of 4 needs one block and a side of 5 needs two.
glm::ivec2 BlocksFor(glm::ivec2 size) { return (size + kBlockSide - 1) / kBlockSide; }

std::size_t BlockBytesFor(glm::ivec2 size) {
  const glm::ivec2 blocks = BlocksFor(size);
  // Widened before multiplying, so that a large picture does not overflow an int.
  return static_cast<std::size_t>(blocks.x) * blocks.y * kBlockBytes;
}

Pixels DecodeBlocks(std::span<const std::uint8_t> blocks, glm::ivec2 size, BlockColours colours) {
  Pixels pixels{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
  const glm::ivec2 count = BlocksFor(size);
  // With too few bytes the picture keeps its size but nothing is decoded, and no block is read
  // past the end.
  if (blocks.size() < BlockBytesFor(size)) return pixels;
  std::array<Pixel, 16> decoded;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      DecodeBlock(&blocks[(static_cast<std::size_t>(row) * count.x + column) * kBlockBytes], colours, decoded);
      // Blocks on the right and bottom edges are clipped: at 5 pixels wide, the second block gives
      // only its first column.
      for (int y = 0; y < kBlockSide && row * kBlockSide + y < size.y; ++y) {
        for (int x = 0; x < kBlockSide && column * kBlockSide + x < size.x; ++x) {
          pixels.At(column * kBlockSide + x, row * kBlockSide + y) = decoded[y * kBlockSide + x];
        }
      }
    }
  }
  return pixels;
}

}  // namespace driftshot
