#include "bake/art/Blocks.hpp"

#include <fstream>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "engine/render/Blocks.hpp"
#include "engine/render/Pixels.hpp"
#include "playtest/TemporaryFolder.hpp"

namespace driftshot::bake {
namespace {

Colours Drawn(glm::ivec2 size, const std::function<Pixel(int x, int y)>& colour) {
  Colours colours{size, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Pixel pixel = colour(x, y);
      std::uint8_t* at = &colours.bytes[(static_cast<size_t>(y) * size.x + x) * 4];
      at[0] = pixel.r, at[1] = pixel.g, at[2] = pixel.b, at[3] = pixel.a;
    }
  }
  return colours;
}

TEST(BlocksTest, HalvesByTheMeanOfFourAndLeavesOutAnOddEdge) {
  const std::vector<Pixel> pixels{{200, 0, 0, 200}, {100, 0, 0, 100}, {255, 255, 255, 255},
                                  {0, 0, 0, 0},     {1, 0, 0, 1},     {255, 255, 255, 255}};
  const Colours half = Halved(Drawn({3, 2}, [&](int x, int y) { return pixels[y * 3 + x]; }));
  EXPECT_EQ(half.size, glm::ivec2(1, 1));
  EXPECT_THAT(half.bytes, testing::ElementsAre(75, 0, 0, 75));

  // Where every pixel tells its place, the mean is that of the places, rounded to the nearest.
  const auto numbered = [](int x, int y) { return Pixel{std::uint8_t(x), std::uint8_t(y), 0, 255}; };
  const Colours quarter = Halved(Halved(Drawn({9, 12}, numbered)));
  EXPECT_EQ(quarter.size, glm::ivec2(2, 3));
  // From x 4 to 7 and y 8 to 11.
  EXPECT_THAT(std::vector(quarter.bytes.end() - 4, quarter.bytes.end()), testing::ElementsAre(6, 10, 0, 255));
}

TEST(BlocksTest, ReadsEachPixelsStepsOfAlphaAndColourInPlace) {
  // Alpha 40 and 200 in this order have six steps, clear and opaque; the colours red and blue four, either way round.
  std::vector<std::uint8_t> blocks{40, 200, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0};
  const std::uint64_t alphas = 0 | 1 << 3 | 2 << 6 | 6 << 9 | 7 << 12;
  for (int byte = 0; byte < 6; ++byte) blocks[2 + byte] = static_cast<std::uint8_t>(alphas >> (8 * byte));
  blocks[12] = 0 | 1 << 2 | 2 << 4 | 3 << 6;
  const Pixels pixels = DecodeBlocks(blocks, {4, 4});
  EXPECT_THAT(std::vector(pixels.data.begin(), pixels.data.begin() + 6),
              testing::ElementsAre(Pixel{255, 0, 0, 40}, Pixel{0, 0, 255, 200}, Pixel{170, 0, 85, 72},
                                   Pixel{85, 0, 170, 0}, Pixel{255, 0, 0, 255}, Pixel{255, 0, 0, 40}));

  std::swap(blocks[8], blocks[10]);
  std::swap(blocks[9], blocks[11]);
  EXPECT_EQ(DecodeBlocks(blocks, {4, 4}).At(3, 0), (Pixel{170, 0, 85, 0}));
}

TEST(BlocksTest, CountsAsOpaqueOnlyWhatEveryCardReadsAsFullyOpaque) {
  // Each block's two ends, and which of its eight steps come out at 255 on any card. Between two ends that differ, a
  // step that this game's own decoding rounds up to 255, as the one next to 255 between 255 and 254, may come out at
  // 254 on a card.
  const std::vector<std::tuple<int, int, std::string>> blocks{
      {255, 254, "10000000"}, {255, 255, "11111101"}, {200, 255, "01000001"}, {254, 253, "00000000"}};
  for (const auto& [first, second, expected] : blocks) {
    std::vector<std::uint8_t> block(16);
    block[0] = static_cast<std::uint8_t>(first);
    block[1] = static_cast<std::uint8_t>(second);
    // The first eight pixels take the eight steps in order.
    std::uint64_t indices = 0;
    for (int step = 0; step < 8; ++step) indices |= std::uint64_t(step) << (3 * step);
    for (int byte = 0; byte < 6; ++byte) block[2 + byte] = static_cast<std::uint8_t>(indices >> (8 * byte));
    const Opacity opacity = OpaqueIn({reinterpret_cast<const char*>(block.data()), block.size()}, {4, 4});
    std::string opaque;
    for (int pixel = 0; pixel < 8; ++pixel) opaque += opacity.At(pixel % 4, pixel / 4) ? '1' : '0';
    EXPECT_EQ(opaque, expected) << first << " " << second;
  }
}

/// What a sprite's edges hold: flat colour, a gradient, a soft edge over clear and a hard one between two colours. The
/// size covers the last blocks only in part.
TEST(BlocksTest, GivesBackAPictureCloseToWhatWasCompressedAndClearWhereItWasClear) {
  const glm::ivec2 size(14, 9);
  const Colours picture = Drawn(size, [](int x, int y) -> Pixel {
    if (y < 4) return {std::uint8_t(18 * x), std::uint8_t(120 + 4 * x), 40, 255};
    if (y < 8 && x < 8) {
      // Premultiplied, fading out.
      const int alpha = std::max(0, 255 - 48 * x);
      return {std::uint8_t(250 * alpha / 255), std::uint8_t(200 * alpha / 255), std::uint8_t(20 * alpha / 255),
              std::uint8_t(alpha)};
    }
    if (y < 8) return x < 11 ? Pixel{20, 30, 200, 255} : Pixel{240, 240, 240, 255};
    return {};
  });
  const std::string blocks = Compressed(picture);
  ASSERT_EQ(blocks.size(), BlockBytesFor(size));
  const Pixels decoded = DecodeBlocks({reinterpret_cast<const std::uint8_t*>(blocks.data()), blocks.size()}, size);
  ASSERT_EQ(decoded.size, size);
  const Opacity opacity = OpaqueIn(blocks, size);

  int worst = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const std::uint8_t* was = &picture.bytes[(static_cast<size_t>(y) * size.x + x) * 4];
      const Pixel is = decoded.At(x, y);
      const std::array channels{is.r, is.g, is.b, is.a};
      for (int channel = 0; channel < 4; ++channel) worst = std::max(worst, std::abs(channels[channel] - was[channel]));
      // Clear stays clear, so that nothing shows round a sprite, and opaque stays opaque.
      if (was[3] == 0) {
        EXPECT_EQ(is, Pixel{}) << x << " " << y;
      }
      if (was[3] == 255) {
        EXPECT_EQ(is.a, 255) << x << " " << y;
      }
      // By an end of its block, alone or beside others, so that every card reads it so.
      EXPECT_EQ(opacity.At(x, y), is.a == 255) << x << " " << y;
    }
  }
  EXPECT_LE(worst, 12);
}

/// A lighthouse's beam, as large soft pictures are: one colour, fading out along it and over a few rows at its lower
/// edge, with clear below.
Colours Beam(glm::ivec2 size) {
  return Drawn(size, [size](int x, int y) {
    const int edge = size.y * 3 / 4;
    const float alpha = 0.55f * static_cast<float>(size.x - x) / size.x * std::clamp((edge - y) / 12.f, 0.f, 1.f);
    return Pixel::From({0.98f, 0.93f, 0.67f, alpha});
  });
}

/// The largest difference in any channel between what was baked and what the game reads, in rows from `top` to
/// `bottom`.
int WorstOf(const Colours& baked, const Pixels& read, int top, int bottom) {
  int worst = 0;
  for (std::size_t index = top * read.size.x; index < static_cast<std::size_t>(bottom * read.size.x); ++index) {
    const Pixel is = read.data[index];
    const std::uint8_t* was = &baked.bytes[index * 4];
    for (const auto& [channel, at] : {std::pair(is.r, 0), {is.g, 1}, {is.b, 2}, {is.a, 3}}) {
      worst = std::max(worst, std::abs(channel - was[at]));
    }
  }
  return worst;
}

TEST(BlocksTest, KeepsTheColoursOfSoftArtApartFromAlphaSoThatAFadeStaysAsSmoothAsItWas) {
  const glm::ivec2 size(96, 64);
  const Colours beam = Beam(size);
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "page.zst";
  // Premultiplied, each block rounds the fading colour its own way: the beam's body shows stripes a block wide.
  for (const bool soft : {false, true}) {
    std::ofstream(file, std::ios::binary) << PackedPage(beam, kAtlasLevels, {.soft = soft});
    std::vector<BlockColours> told;
    ASSERT_TRUE(ReadAtlasPageInBands(file, size, 0, kAtlasLevels - 1,
                                     [&](const PageBand& band) { told.push_back(band.colours); }));
    EXPECT_THAT(told, testing::Each(soft ? BlockColours::Straight : BlockColours::Premultiplied));
    const Pixels read = LoadAtlasPage(file, size).value();
    if (soft) {
      EXPECT_LE(WorstOf(beam, read, 0, 36), 2);
      EXPECT_LE(WorstOf(beam, read, 36, size.y), 4);
    } else {
      EXPECT_GT(WorstOf(beam, read, 0, 36), 2);
    }
    // Clear stays clear.
    EXPECT_EQ(WorstOf(beam, read, 48, size.y), 0) << soft;
  }

  // Clear pixels beside a soft picture take its colour, so that filtering towards them does not darken its edge.
  const Colours straight = Straight(Drawn({8, 4}, [](int x, int) {
    return x < 4 ? Pixel{100, 50, 25, 128} : Pixel{};
  }));
  for (const int x : {0, 4, 6}) {
    EXPECT_THAT(std::vector(&straight.bytes[4 * x], &straight.bytes[4 * x + 4]),
                testing::ElementsAre(199, 100, 50, x < 4 ? 128 : 0))
        << x;
  }
}

TEST(BlocksTest, SaysThatAPageIsWhiteOrOfBackdropsSoThatTheGameReadsItThatWay) {
  const glm::ivec2 size(32, 16);
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "page.zst";
  // White to be tinted, premultiplied and a little off where drawing rounds; then the same with a pale blue in it. A
  // page of backdrops says so beside its colours.
  for (const auto& [tinted, backdrop] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
    const Colours page = Drawn(size, [&](int x, int y) -> Pixel {
      const auto alpha = static_cast<std::uint8_t>(8 * x);
      if (tinted && x == 20 && y == 5) return {200, 220, 250, 250};
      return {static_cast<std::uint8_t>(std::max(0, alpha - 2)), alpha, alpha, alpha};
    });
    std::ofstream(file, std::ios::binary) << PackedPage(page, kAtlasLevels, {.backdrop = backdrop});
    std::vector<BlockColours> told;
    ASSERT_TRUE(ReadAtlasPageInBands(file, size, 0, kAtlasLevels - 1, [&](const PageBand& band) {
      told.push_back(band.colours);
      EXPECT_EQ(band.backdrop, backdrop);
    }));
    EXPECT_THAT(told, testing::Each(tinted ? BlockColours::Premultiplied : BlockColours::White));
    if (tinted) continue;
    const Pixels read = LoadAtlasPage(file, size).value();
    for (const Pixel& pixel : read.data) EXPECT_EQ(pixel, (Pixel{pixel.a, pixel.a, pixel.a, pixel.a}));
    EXPECT_LE(WorstOf(page, read, 0, size.y), 4);
  }
}

TEST(BlocksTest, AGameReadsABakedPageAndRefusesItWithAByteChanged) {
  const glm::ivec2 size(64, 40);
  const Colours picture = Drawn(size, [](int x, int y) -> Pixel {
    return {std::uint8_t(4 * x), std::uint8_t(6 * y), 90, 255};
  });
  const std::string page = PackedPage(picture, kAtlasLevels);
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "page.zst";
  const auto reads = [&](const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return ReadAtlasPageInBands(file, size, 0, kAtlasLevels - 1, [](const PageBand&) {});
  };
  EXPECT_TRUE(reads(page));
  // A change inside the packed blocks would still unpack, to other colours: the frame's checksum catches it.
  for (const std::size_t at : {page.size() / 4, page.size() - 6}) {
    std::string damaged = page;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    EXPECT_FALSE(reads(damaged)) << at;
  }
}

}  // namespace
}  // namespace driftshot::bake
