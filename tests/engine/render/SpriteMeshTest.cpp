#include "engine/render/SpriteMesh.hpp"

#include <fstream>

#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/resources/Resources.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

/// Four sprites of 40 by 40 drawing units on a page of 100 by 100 pixels: a panel with borders of 10 on the left, 5
/// on the right and none above or below, a dot that was trimmed to its top right quarter, a pair of dots, in the
/// bottom left and top right corners, that is drawn as two pieces, and a band of the sea, clear at the bottom and
/// blue that fades in upwards above that, whose every row is one colour up to a height of 30. The page is opaque in
/// the panel's top half and in a strip of the pair's.
constexpr std::string_view kIndex =
    "page\tatlas\tatlas.png\t100\t100\t2\t0\t0\t40\t20\t10\t60\t20\t10\n"
    "sprite\tPanel\t0\t0\t0\t40\t40\t40\t40\t0\t0\t40\t40\t20\t20\t10\t0\t5\t0\t100\t0\t0\n"
    "sprite\tDot\t0\t50\t10\t20\t20\t40\t40\t20\t20\t40\t40\t20\t20\t0\t0\t0\t0\t100\t0\t0\n"
    "sprite\tPair\t0\t0\t50\t40\t40\t40\t40\t0\t0\t40\t40\t20\t20\t0\t0\t0\t0\t100\t2"
    "\t0\t0\t10\t10\t30\t30\t40\t40\t0\n"
    "sprite\tSea\t0\t50\t50\t40\t40\t40\t40\t0\t0\t40\t40\t20\t20\t0\t0\t0\t0\t100\t0\t0\t2"
    "\t0\t10\t0\t0\t0\t0\t0\t0\t0\t0\t10\t30\t0\t0\t0\t0\t51\t102\t153\t204\n";

class SpriteMeshTest : public EngineTest {
 protected:
  SpriteMeshTest() {
    std::ofstream(m_Folder.Path() / "index.tsv") << kIndex;
    ProvideService<Resources>(m_Folder.Path());
  }

  /// Each quad as "left..right shows pixels left..right", or the same upwards.
  static std::vector<std::string> Bands(const Sprite& sprite, const SpriteLayout& layout, int axis = 0,
                                        const Affine& matrix = {}) {
    DrawList list;
    list.Begin(Rect::Around(Vec2(0.f), Vec2(1000.f)));
    DrawSprite(list, sprite, matrix, layout, {});
    std::vector<std::string> bands;
    for (const Quad& quad : list.Quads()) {
      bands.push_back(fmt::format("{:.3g}..{:.3g} shows {:.3g}..{:.3g}", quad[0].position[axis], quad[2].position[axis],
                                  quad[0].uv[axis] * 100.f, quad[2].uv[axis] * 100.f));
    }
    return bands;
  }

  static Rect Wide(float width) { return {{0.f, 0.f}, {width, 40.f}}; }

  TemporaryFolder m_Folder;
};

TEST_F(SpriteMeshTest, BordersKeepTheirSizeUntilTheyMeet) {
  using testing::ElementsAre;
  EXPECT_THAT(Bands("panel", {.area = Wide(100.f), .mode = DrawMode::Sliced}),
              ElementsAre("0..10 shows 0..10", "10..95 shows 10..35", "95..100 shows 35..40"));
  EXPECT_THAT(Bands("Panel", {.area = Wide(7.5f), .mode = DrawMode::Sliced}),
              ElementsAre("0..5 shows 0..10", "5..7.5 shows 35..40"));
  EXPECT_THAT(Bands("Panel", {.area = Wide(50.f), .mode = DrawMode::Tiled}),
              ElementsAre("0..10 shows 0..10", "10..35 shows 10..35", "35..45 shows 10..20", "45..50 shows 35..40"));
  EXPECT_THAT(Bands("Panel", {.area = Wide(65.f), .mode = DrawMode::Sliced, .crop = Wide(30.f)}),
              ElementsAre("0..10 shows 0..10", "10..30 shows 10..20"));
  // A frame's clear middle is left out; with no borders above or below, that is all between the sides.
  EXPECT_THAT(Bands("Panel", {.area = Wide(100.f), .mode = DrawMode::Sliced, .hollow = true}),
              ElementsAre("0..10 shows 0..10", "95..100 shows 35..40"));
}

TEST_F(SpriteMeshTest, ThePageOfEverySpriteOnItSaysWhereItIsOpaqueInTextureCoordinates) {
  const std::shared_ptr<Texture>& page = Sprite("Pair").GetData().texture;
  EXPECT_EQ(Sprite("Panel").GetData().texture, page);
  EXPECT_THAT(page->opaqueAreas, testing::ElementsAre(Rect{{0.f, 0.f}, {.4f, .2f}}, Rect{{.1f, .6f}, {.3f, .7f}}));
}

TEST_F(SpriteMeshTest, ATrimmedPictureStaysWhereItWasDrawn) {
  EXPECT_THAT(Bands("Dot", {.area = Wide(80.f)}), testing::ElementsAre("40..80 shows 50..70"));
  EXPECT_THAT(Bands("Dot", {.area = Wide(80.f)}, 1), testing::ElementsAre("20..40 shows 30..10"));
}

TEST_F(SpriteMeshTest, APictureInPiecesShowsEachWhereTheWholeWouldHaveShownIt) {
  using testing::ElementsAre;
  // Stretched twice as wide, flipped upside down, and tiled: each piece shows the pixels that the whole would there.
  EXPECT_THAT(Bands("Pair", {.area = Wide(80.f)}), ElementsAre("0..20 shows 0..10", "60..80 shows 30..40"));
  EXPECT_THAT(Bands("Pair", {.area = Wide(40.f)}, 1, {.y = {0.f, -1.f}}),
              ElementsAre("0..-10 shows 90..80", "-30..-40 shows 60..50"));
  EXPECT_THAT(Bands("Pair", {.area = Wide(60.f), .mode = DrawMode::Tiled}),
              ElementsAre("0..10 shows 0..10", "40..50 shows 0..10", "30..40 shows 30..40"));
  // A crop cuts the pieces as it would the whole.
  EXPECT_THAT(Bands("Pair", {.area = Wide(40.f), .crop = Wide(35.f)}),
              ElementsAre("0..10 shows 0..10", "30..35 shows 30..35"));
  // Turned, the picture is drawn whole.
  EXPECT_THAT(Bands("Pair", {.area = Wide(40.f)}, 0, {.x = {0.f, 1.f}, .y = {-1.f, 0.f}}),
              ElementsAre("0..-40 shows 0..40"));
}

TEST_F(SpriteMeshTest, ABandFarWiderThanTheViewShowsEachPieceOfEveryTileInSight) {
  // The view reaches from -500 to 500, and the tiles start at -1005, 40 apart: the pieces of 12 and 37 lie across
  // its edges.
  const std::vector<std::string> bands =
      Bands("Pair", {.area = {{-1005.f, 0.f}, {2000.f, 40.f}}, .mode = DrawMode::Tiled});
  EXPECT_EQ(bands.size(), 50u);
  EXPECT_THAT(bands, testing::Contains("-495..-485 shows 30..40"));
  EXPECT_THAT(bands, testing::Contains("475..485 shows 0..10"));
}

TEST_F(SpriteMeshTest, RowsOfOneColourAcrossArePaintedAsOneQuadThatHasAPlainCopyAndClearOnesNotAtAll) {
  DrawList list;
  list.Begin(Rect::Around(Vec2(0.f), Vec2(1000.f)));
  const Color tint{0.5f, 1.f, 1.f, 0.5f};
  DrawSprite(list, "Sea", {}, {.area = {{0.f, 0.f}, {100.f, 40.f}}, .mode = DrawMode::Tiled, .unitSize = Vec2(1.f)},
             {.color = tint});
  std::vector<std::string> quads;
  for (const Quad& quad : list.Quads()) {
    quads.push_back(fmt::format("{:.3g}..{:.3g} up {:.3g}..{:.3g}", quad[0].position.x, quad[2].position.x,
                                quad[0].position.y, quad[2].position.y));
  }
  // Nothing of the clear rows, the level ones across the whole width, and the rest tile by tile.
  EXPECT_THAT(quads,
              testing::ElementsAre("0..100 up 10..30", "0..40 up 30..40", "40..80 up 30..40", "80..100 up 30..40"));
  // The level quad reads the picture's width once, which looks as the tiles would; its plain copy has the tint
  // multiplied by the band's colours, and the picture's others have none.
  const Quad& level = list.Quads()[0];
  EXPECT_FLOAT_EQ(level[0].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(level[1].uv.x, 0.9f);
  EXPECT_EQ(level[0].color, Pixel::From(tint));
  const Quad* plain = list.PlainCopyOf(0);
  ASSERT_TRUE(plain);
  const Pixel tinted = Pixel::From(tint);
  const auto times = [](std::uint8_t one, int other) {
    return static_cast<std::uint8_t>(std::round(static_cast<float>(one) * static_cast<float>(other) / 255.f));
  };
  EXPECT_EQ((*plain)[0].color, Pixel{});
  EXPECT_EQ((*plain)[2].color,
            (Pixel{times(tinted.r, 51), times(tinted.g, 102), times(tinted.b, 153), times(tinted.a, 204)}));
  EXPECT_FALSE(list.PlainCopyOf(1));
  // A flash needs the picture's own alpha, and a gradient that changes would not stay even across the band, so such a
  // picture is drawn whole.
  for (const Paint& paint : {Paint{.flash = kWhite}, Paint{.gradient = VerticalGradient{kWhite, kClear}}}) {
    list.Begin(Rect::Around(Vec2(0.f), Vec2(1000.f)));
    DrawSprite(list, "Sea", {}, {.area = {{0.f, 0.f}, {100.f, 40.f}}, .mode = DrawMode::Tiled, .unitSize = Vec2(1.f)},
               paint);
    EXPECT_EQ(list.Quads().size(), 3u);
    EXPECT_FALSE(list.PlainCopyOf(0));
  }
}

}  // namespace
}  // namespace driftshot
