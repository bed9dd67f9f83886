#include "engine/render/Pixels.hpp"

#include <fstream>
#include <utility>

#include <gmock/gmock.h>
#include <zstd.h>

#include "engine/render/Blocks.hpp"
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

/// Stand-ins for the blocks of each level of a page, every byte telling its level and place.
std::vector<std::string> NumberedLevels(glm::ivec2 size) {
  std::vector<std::string> levels;
  for (int level = 0; level < kAtlasLevels; ++level) {
    std::string& blocks = levels.emplace_back(BlockBytesFor(AtlasLevelSize(size, level)), '\0');
    for (std::size_t index = 0; index < blocks.size(); ++index) blocks[index] = static_cast<char>(index * 7 + level);
  }
  return levels;
}

/// As the bake packs a page: a byte that says how the blocks hold colour, then the levels.
std::string Packed(const std::vector<std::string>& levels, BlockColours colours = BlockColours::Premultiplied) {
  std::string page;
  const auto pack = [&](std::string_view bytes) {
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), 1));
    page += packed;
  };
  pack({reinterpret_cast<const char*>(&colours), 1});
  for (const std::string& blocks : levels) pack(blocks);
  return page;
}

TEST(PixelsTest, ReadsAPageInBandsOfWholeRowsOfBlocksFromAnyLevelAndRefusesOneOfAnotherSize) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "page.zst";
  // Wide enough that a band holds fewer rows than the page, and with rows left over below the last whole block.
  const glm::ivec2 size(2048, 302);
  const std::vector<std::string> levels = NumberedLevels(size);

  // From the first level wanted to the last: all of them, the smallest alone, and the largest alone.
  for (const auto& [first, last] : {std::pair{0, 2}, std::pair{2, 2}, std::pair{0, 0}}) {
    // Each band tells how the page holds colour, which its first frame says.
    const BlockColours colours = last == 2 ? BlockColours::Premultiplied : BlockColours::Straight;
    std::ofstream(file, std::ios::binary) << Packed(levels, colours);
    std::vector<std::string> read(kAtlasLevels);
    std::vector<int> bandsOf(kAtlasLevels);
    int lastLevel = first;
    const auto take = [&](const PageBand& band) {
      EXPECT_GE(band.level, lastLevel);
      lastLevel = band.level;
      const glm::ivec2 levelSize = AtlasLevelSize(size, band.level);
      EXPECT_EQ(band.size.x, levelSize.x);
      EXPECT_EQ(band.top, static_cast<int>(read[band.level].size() / BlockBytesFor({levelSize.x, 4}) * 4));
      EXPECT_TRUE(band.size.y % 4 == 0 || band.top + band.size.y == levelSize.y);
      EXPECT_EQ(band.blocks.size(), BlockBytesFor(band.size));
      EXPECT_EQ(band.colours, colours);
      read[band.level].append(band.blocks.begin(), band.blocks.end());
      ++bandsOf[band.level];
    };
    ASSERT_TRUE(ReadAtlasPageInBands(file, size, first, last, take));
    for (int level = 0; level < kAtlasLevels; ++level) {
      EXPECT_EQ(read[level], level < first || level > last ? "" : levels[level]) << level;
    }
    EXPECT_EQ(bandsOf[2] > 0, last == 2);
    EXPECT_EQ(bandsOf[0] > 1, first == 0);
  }
  EXPECT_EQ(AtlasLevelSize(size, 2), glm::ivec2(512, 75));

  const auto refused = [&](const std::string& bytes, glm::ivec2 as) {
    std::ofstream(file, std::ios::binary) << bytes;
    return !ReadAtlasPageInBands(file, as, 0, kAtlasLevels - 1, [](const PageBand&) {});
  };
  for (const glm::ivec2 wrong : {glm::ivec2(2048, 298), glm::ivec2(2048, 306), glm::ivec2(2044, 302)}) {
    EXPECT_TRUE(refused(Packed(levels), wrong)) << wrong.x << " " << wrong.y;
  }
  EXPECT_TRUE(refused(Packed({levels[0], levels[1]}), size));
  EXPECT_TRUE(refused(Packed(levels) + "!", size));
  // Without the byte that says how it holds colour, or with one that says no known way.
  EXPECT_TRUE(refused(Packed(levels).substr(Packed({}).size()), size));
  EXPECT_TRUE(refused(Packed(levels, BlockColours{3}), size));
  // Cut short inside the last level's frame, as a file that was not written to the end.
  const std::string whole = Packed(levels);
  EXPECT_TRUE(refused(whole.substr(0, whole.size() - 5), size));
  EXPECT_FALSE(ReadAtlasPageInBands(folder.Path() / "missing.zst", size, 0, kAtlasLevels - 1, [](const PageBand&) {}));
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
