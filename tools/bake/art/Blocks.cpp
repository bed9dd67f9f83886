#include "bake/art/Blocks.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>
#include <zstd.h>

namespace driftshot::bake {
namespace {

constexpr int kSide = 4;
constexpr int kBlockBytes = 16;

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

Opacity OpaqueIn(std::string_view blocks, glm::ivec2 size) {
  const glm::ivec2 count = (size + kSide - 1) / kSide;
  Opacity opacity{size, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y)};
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const auto* block =
          reinterpret_cast<const std::uint8_t*>(&blocks[(static_cast<size_t>(row) * count.x + column) * kBlockBytes]);
      const int first = block[0];
      const int second = block[1];
      // Ends in this order have four steps between them and then clear and opaque; in the other, six steps between.
      const bool clearAndOpaque = first <= second;
      std::array<bool, 8> full{first == 255, second == 255};
      for (int step = 2; step < 6; ++step) full[step] = clearAndOpaque && first == 255;
      full[7] = clearAndOpaque;
      std::uint64_t indices = 0;
      for (int byte = 0; byte < 6; ++byte) indices |= std::uint64_t{block[2 + byte]} << (8 * byte);
      for (int y = 0; y < kSide && row * kSide + y < size.y; ++y) {
        for (int x = 0; x < kSide && column * kSide + x < size.x; ++x) {
          const size_t at = static_cast<size_t>(row * kSide + y) * size.x + column * kSide + x;
          opacity.opaque[at] = full[(indices >> (3 * (y * kSide + x))) & 7];
        }
      }
    }
  }
  return opacity;
}

std::string PackedPage(Colours page, int levels, std::vector<Opacity>* opacity) {
  constexpr int kEffort = 7;
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, kEffort);
  // A damaged file is refused, where its blocks would otherwise be shown in the wrong colours.
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
  std::string packed;
  for (int level = 0; level < levels; ++level) {
    if (level > 0) page = Halved(page);
    const std::string blocks = Compressed(page);
    if (opacity) opacity->push_back(OpaqueIn(blocks, page.size));
    std::string frame(ZSTD_compressBound(blocks.size()), '\0');
    const size_t length = ZSTD_compress2(packer.get(), frame.data(), frame.size(), blocks.data(), blocks.size());
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    packed.append(frame, 0, length);
  }
  return packed;
}

}  // namespace driftshot::bake
