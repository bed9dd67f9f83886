#include "bake/art/Blocks.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>
#include <zstd.h>

#include "engine/render/Blocks.hpp"

namespace driftshot::bake {
namespace {

constexpr int kSide = 4;
constexpr int kBlockBytes = 16;

/// How far the pixels that the game reads from blocks are from those that they were made from: the sum of the squares
/// of the differences, premultiplied.
std::int64_t ErrorOf(const std::string& blocks, BlockColours storage, const Colours& colours) {
  const Pixels read =
      DecodeBlocks({reinterpret_cast<const std::uint8_t*>(blocks.data()), blocks.size()}, colours.size, storage);
  std::int64_t error = 0;
  for (std::size_t index = 0; index < read.data.size(); ++index) {
    const Pixel pixel = read.data[index];
    const std::uint8_t* was = &colours.bytes[index * 4];
    for (const auto& [is, channel] : {std::pair(pixel.r, 0), {pixel.g, 1}, {pixel.b, 2}, {pixel.a, 3}}) {
      error += (is - was[channel]) * (is - was[channel]);
    }
  }
  return error;
}

}  // namespace

Colours Halved(const Colours& colours) {
  const glm::ivec2 size = colours.size / 2;
  Colours half{size, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
  const size_t rowBytes = static_cast<size_t>(colours.size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* above = &colours.bytes[2 * y * rowBytes];
    const std::uint8_t* below = above + rowBytes;
    std::uint8_t* out = &half.bytes[static_cast<size_t>(y) * size.x * 4];
    for (int x = 0; x < size.x; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const int at = 8 * x + channel;
        out[4 * x + channel] =
            static_cast<std::uint8_t>((above[at] + above[at + 4] + below[at] + below[at + 4] + 2) / 4);
      }
    }
  }
  return half;
}

Colours Straight(const Colours& colours) {
  Colours straight = colours;
  const glm::ivec2 size = colours.size;
  // How much a pixel's colour counts towards that of a clear neighbour: its alpha, or one once it has taken a colour.
  std::vector<std::uint8_t> weights(static_cast<size_t>(size.x) * size.y);
  for (size_t index = 0; index < weights.size(); ++index) {
    std::uint8_t* pixel = &straight.bytes[index * 4];
    const int alpha = weights[index] = pixel[3];
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
  }
  // A ring at a time, as far as the far side of a block from any pixel that is not clear.
  std::vector<size_t> coloured;
  for (int ring = 1; ring < kSide; ++ring) {
    coloured.clear();
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const size_t index = static_cast<size_t>(y) * size.x + x;
        if (weights[index] != 0) continue;
        std::array<int, 3> sums{};
        int total = 0;
        for (int aboveOrBelow = std::max(y - 1, 0); aboveOrBelow <= std::min(y + 1, size.y - 1); ++aboveOrBelow) {
          for (int beside = std::max(x - 1, 0); beside <= std::min(x + 1, size.x - 1); ++beside) {
            const size_t neighbour = static_cast<size_t>(aboveOrBelow) * size.x + beside;
            const int weight = weights[neighbour];
            for (int channel = 0; channel < 3; ++channel) {
              sums[channel] += weight * straight.bytes[neighbour * 4 + channel];
            }
            total += weight;
          }
        }
        if (total == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
          straight.bytes[index * 4 + channel] = static_cast<std::uint8_t>((sums[channel] + total / 2) / total);
        }
        coloured.push_back(index);
      }
    }
    for (const size_t index : coloured) weights[index] = 1;
  }
  return straight;
}

std::string Compressed(const Colours& colours) {
  const glm::ivec2 blocks = (colours.size + kSide - 1) / kSide;
  std::string out(static_cast<size_t>(blocks.x) * blocks.y * kBlockBytes, '\0');
  std::array<std::uint8_t, kSide * kSide * 4> pixels{};
  for (int row = 0; row < blocks.y; ++row) {
    for (int column = 0; column < blocks.x; ++column) {
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
          const int fromX = std::min(column * kSide + x, colours.size.x - 1);
          const int fromY = std::min(row * kSide + y, colours.size.y - 1);
          std::copy_n(&colours.bytes[(static_cast<size_t>(fromY) * colours.size.x + fromX) * 4], 4,
                      &pixels[(y * kSide + x) * 4]);
        }
      }
      auto* block =
          reinterpret_cast<unsigned char*>(&out[(static_cast<size_t>(row) * blocks.x + column) * kBlockBytes]);
      stb_compress_dxt_block(block, pixels.data(), 1, STB_DXT_HIGHQUAL);
    }
  }
  return out;
}

namespace {

/// Which pixels of a picture of this size its compressed blocks say something of: calls `mark` with each block and
/// keeps what it gives back for each pixel, by the pixel's place in its block, from 0 at the top left to 15.
template <class Mark>
Opacity Marked(std::string_view blocks, glm::ivec2 size, const Mark& mark) {
  const glm::ivec2 count = (size + kSide - 1) / kSide;
  Opacity marked{size, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y)};
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const auto* block =
          reinterpret_cast<const std::uint8_t*>(&blocks[(static_cast<size_t>(row) * count.x + column) * kBlockBytes]);
      const auto marks = mark(block);
      for (int y = 0; y < kSide && row * kSide + y < size.y; ++y) {
        for (int x = 0; x < kSide && column * kSide + x < size.x; ++x) {
          marked.opaque[static_cast<size_t>(row * kSide + y) * size.x + column * kSide + x] = marks(y * kSide + x);
        }
      }
    }
  }
  return marked;
}

/// The alpha step of each pixel of a block, three bits each.
std::uint64_t AlphaStepsOf(const std::uint8_t* block) {
  std::uint64_t indices = 0;
  for (int byte = 0; byte < 6; ++byte) indices |= std::uint64_t{block[2 + byte]} << (8 * byte);
  return indices;
}

}  // namespace

Opacity OpaqueIn(std::string_view blocks, glm::ivec2 size) {
  return Marked(blocks, size, [](const std::uint8_t* block) {
    const int first = block[0];
    const int second = block[1];
    // Ends in this order have four steps between them and then clear and opaque; in the other, six steps between.
    const bool clearAndOpaque = first <= second;
    std::array<bool, 8> full{first == 255, second == 255};
    for (int step = 2; step < 6; ++step) full[step] = clearAndOpaque && first == 255;
    full[7] = clearAndOpaque;
    return [full, indices = AlphaStepsOf(block)](int pixel) { return full[(indices >> (3 * pixel)) & 7]; };
  });
}

Opacity ClearIn(std::string_view blocks, glm::ivec2 size, BlockColours storage) {
  const bool premultiplied = storage == BlockColours::Premultiplied;
  return Marked(blocks, size, [premultiplied](const std::uint8_t* block) {
    // Alpha as for `OpaqueIn`: ends in rising order have clear as their seventh step, whatever the ends are.
    const int first = block[0];
    const int second = block[1];
    const bool bothClear = first == 0 && second == 0;
    const std::array alpha{first == 0, second == 0, bothClear, bothClear, bothClear, bothClear, first <= second, false};
    // Then the colour's two ends, of 16 bits each, and a step of two bits for each pixel. The steps between the ends
    // are black only if both ends are, however a card rounds them.
    const bool firstBlack = !premultiplied || (block[8] | block[9]) == 0;
    const bool secondBlack = !premultiplied || (block[10] | block[11]) == 0;
    const std::array colour{firstBlack, secondBlack, firstBlack && secondBlack, firstBlack && secondBlack};
    std::uint32_t colourIndices = 0;
    for (int byte = 0; byte < 4; ++byte) colourIndices |= std::uint32_t{block[12 + byte]} << (8 * byte);
    return [alpha, colour, alphaIndices = AlphaStepsOf(block), colourIndices](int pixel) {
      return alpha[(alphaIndices >> (3 * pixel)) & 7] && colour[(colourIndices >> (2 * pixel)) & 3];
    };
  });
}

namespace {

/// Whether every pixel is white, premultiplied, to within a few steps, which drawing and the edges of soft shapes
/// round by and no eye sees. A half of such a page is such too.
bool IsWhite(const Colours& page) {
  constexpr int kRounding = 8;
  for (size_t at = 0; at + 4 <= page.bytes.size(); at += 4) {
    const int alpha = page.bytes[at + 3];
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(page.bytes[at + channel] - alpha) > kRounding) return false;
    }
  }
  return true;
}

}  // namespace

std::string PackedPage(Colours page, int levels, const PageMarks& marks, std::vector<Opacity>* opacity,
                       std::vector<Opacity>* clearness) {
  constexpr int kEffort = 7;
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, kEffort);
  // A damaged file is refused, where its blocks would otherwise be shown in the wrong colours.
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
  std::string packed;
  const auto pack = [&](std::string_view bytes) {
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    const size_t length = ZSTD_compress2(packer.get(), frame.data(), frame.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    packed.append(frame, 0, length);
  };

  // Each level is halved from the premultiplied one above it, as a graphics card would filter it, and a page of soft
  // art compressed both ways.
  constexpr std::array kWays{BlockColours::Premultiplied, BlockColours::Straight};
  const bool soft = marks.soft;
  const size_t ways = soft ? kWays.size() : 1;
  std::array<std::vector<std::string>, kWays.size()> blocks;
  std::array<std::int64_t, kWays.size()> errors{};
  std::vector<glm::ivec2> sizes;
  const bool white = IsWhite(page);
  for (int level = 0; level < levels; ++level) {
    if (level > 0) page = Halved(page);
    sizes.push_back(page.size);
    for (size_t way = 0; way < ways; ++way) {
      const bool straight = kWays[way] == BlockColours::Straight;
      const std::string& made = blocks[way].emplace_back(Compressed(straight ? Straight(page) : page));
      if (soft) errors[way] += ErrorOf(made, kWays[way], page);
    }
  }
  const size_t way = soft && errors[1] < errors[0] ? 1 : 0;
  const auto colours = static_cast<std::uint8_t>(way == 0 && white ? BlockColours::White : kWays[way]);
  pack(std::string(1, static_cast<char>(colours | (marks.backdrop ? kBackdropPage : 0))));
  for (size_t level = 0; level < blocks[way].size(); ++level) {
    pack(blocks[way][level]);
    if (opacity) opacity->push_back(OpaqueIn(blocks[way][level], sizes[level]));
    if (clearness) clearness->push_back(ClearIn(blocks[way][level], sizes[level], kWays[way]));
  }
  return packed;
}

}  // namespace driftshot::bake
