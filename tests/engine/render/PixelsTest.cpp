#include "engine/render/Pixels.hpp"

#include <fstream>

#include <gmock/gmock.h>
#include <zstd.h>

#include "playtest/TemporaryFolder.hpp"

namespace driftshot {
namespace {

/// A page whose every pixel tells where it is.
Pixels Numbered(glm::ivec2 size) {
  Pixels pixels = Pixels::Filled(size, kClear);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      pixels.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 8),
                         255};
    }
  }
  return pixels;
}

std::string Packed(const Pixels& pixels) {
  const std::size_t bytes = pixels.data.size() * sizeof(Pixel);
  std::string packed(ZSTD_compressBound(bytes), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data.data(), bytes, 1));
  return packed;
}

TEST(PixelsTest, ReadsAPageInBandsOfWholeRowsAndRefusesOneOfAnotherSize) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "page.zst";
  // Wide enough that a band holds fewer rows than the page.
  const Pixels page = Numbered({2048, 300});
  std::ofstream(file, std::ios::binary) << Packed(page);

  Pixels read = Pixels::Filled(page.size, kClear);
  std::vector<int> tops;
  const auto take = [&](int top, const Pixels& band) {
    tops.push_back(top);
    EXPECT_EQ(band.size.x, page.size.x);
    EXPECT_TRUE(band.size.y % 4 == 0 || top + band.size.y == page.size.y);
    std::ranges::copy(band.data, read.data.begin() + static_cast<std::ptrdiff_t>(top) * page.size.x);
  };
  ASSERT_TRUE(ReadAtlasPageInBands(file, page.size, take));
  EXPECT_GT(tops.size(), 1u);
  EXPECT_EQ(read.data, page.data);

  for (const glm::ivec2 wrong : {glm::ivec2(2048, 299), glm::ivec2(2048, 301)}) {
    EXPECT_FALSE(ReadAtlasPageInBands(file, wrong, [](int, const Pixels&) {})) << wrong.y;
  }
  EXPECT_FALSE(ReadAtlasPageInBands(folder.Path() / "missing.zst", page.size, [](int, const Pixels&) {}));
}

TEST(PixelsTest, HalvesByTheMeanOfFourAndLeavesOutAnOddEdge) {
  Pixels pixels = Pixels::Filled({3, 2}, kClear);
  pixels.At(0, 0) = {200, 0, 0, 200};
  pixels.At(1, 0) = {100, 0, 0, 100};
  pixels.At(0, 1) = {0, 0, 0, 0};
  pixels.At(1, 1) = {1, 0, 0, 1};
  pixels.At(2, 0) = {255, 255, 255, 255};
  const Pixels half = Halved(pixels);
  EXPECT_EQ(half.size, glm::ivec2(1, 1));
  EXPECT_EQ(half.At(0, 0), (Pixel{75, 0, 0, 75}));

  const Pixels page = Numbered({8, 12});
  const Pixels quarter = Halved(page, 2);
  EXPECT_EQ(quarter.size, glm::ivec2(2, 3));
  // The mean of x from 4 to 7 and of y from 8 to 11.
  EXPECT_EQ(quarter.At(1, 2), (Pixel{6, 10, 0, 255}));
  EXPECT_EQ(Halved(Halved(page)).data, quarter.data);
  // Any number of times, with the mean rounded to the nearest.
  EXPECT_EQ(Halved(Numbered({16, 8}), 3).At(1, 0), (Pixel{12, 4, 0, 255}));
}

}  // namespace
}  // namespace driftshot
