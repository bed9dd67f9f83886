/*
 * Feeds small hand-written sources to the bake program and checks what comes out, down to single
 * pixels. A test writes sources with `Write`, runs `Bake`, and then opens the result with
 * `Resources`, in that order, since the reader needs a finished folder. Most tests expect an empty
 * complaint from `Bake`, and the one for broken sources expects a complaint that names the file
 * and the fault. The expected numbers follow from the shapes in the sources, so changing a drawing
 * means working them out again.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/Window.hpp"
#include "engine/render/Blocks.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/resources/Resources.hpp"
#include "playtest/TemporaryFolder.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rgba = std::array<int, 4>;

// Attributes go on the root element, where they hold for a whole sheet of symbols, as the tests
// with `data-density` or a shared `viewBox` use them.
std::string Svg(std::string_view attributes, std::string_view contents) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, contents);
}

/// Runs the real bake on sources of its own, and reads the result as the game does.
class BakeTest : public testing::Test {
 protected:
  // Names are relative to the test's folder: "assets" holds the sources and "baked" the result.
  std::filesystem::path At(std::string_view name) const { return m_Folder.Path() / name; }

  // Makes the folders on the way, and replaces a source of the same name, which the tests that
  // bake twice rely on.
  void Write(const std::string& source, std::string_view contents) const {
    create_directories(At("assets/" + source).parent_path());
    // The stream is a temporary, so it is closed at the end of this statement and the bake finds
    // the whole file on disk.
    std::ofstream(At("assets/" + source)) << contents;
  }

  /// What the bake complained of, if it failed.
  std::string Bake() const {
    // The link leads to the running test program, and the bake is expected beside it, whatever the
    // working directory. This path exists on Linux only.
    const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("bake");
    // The command changes folder first, so the bake's relative paths land in the test's folder.
    // Its error output goes to a log, which is read back on failure.
    const std::string command =
        fmt::format("cd '{}' && '{}' all assets baked cache 2> log", m_Folder.Path().string(), program.string());
    if (std::system(command.c_str()) == 0) return "";
    // The prefix keeps the result from being empty, so a failure that logged nothing is not taken
    // for success.
    return (std::ostringstream() << "failed: " << std::ifstream(At("log")).rdbuf()).str();
  }

  /// A pixel of the sprite's page, counted from the top left of the sprite's own.
  static Rgba PixelOf(const Resources& resources, const SpriteRecord& sprite, glm::ivec2 offset) {
    // The offset may be negative, which reaches the padding around the sprite. The whole page is
    // loaded again at each call, so loops over many pixels in other tests load it once themselves.
    const AtlasPage& page = resources.Pages()[sprite.page];
    const glm::ivec2 at = sprite.pixelOrigin + offset;
    const Pixel pixel = LoadAtlasPage(page.file, page.size).value().At(at.x, at.y);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
  }

 private:
  // The framework makes a new fixture for each test, so no test sees another's sources, result or
  // cache.
  TemporaryFolder m_Folder;
};

// The view starts at (-10, -20) and is 60 high, so the pivot (0, 30) lies 10 from the left and 50
// down, which is 10 up from the bottom. The rectangle spans 10 to 20 across and 30 to 50 up, and
// the trim leaves half a unit round it: 9.5 to 20.5 and 29.5 to 50.5. Those 11 by 21 units make 22
// by 42 pixels, two to a unit.
TEST_F(BakeTest, TrimsASpriteAndMeasuresItFromTheBottomLeftInDrawingUnits) {
  Write("art/Props/Crate.svg", Svg(R"(viewBox="-10 -20 40 60" data-pivot="0 30" data-units="50")",
                                   R"(<rect x="0" y="-10" width="10" height="20" fill="#f00" opacity=".4"/>)"));
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  // The lookup ignores case, while the name keeps the case of the source.
  const SpriteRecord* crate = resources.FindSprite("props/CRATE");
  ASSERT_TRUE(crate);
  EXPECT_EQ(crate->Name(), "Crate");
  EXPECT_EQ(crate->size, Vec2(40.f, 60.f));
  EXPECT_EQ(crate->pivot, Vec2(10.f, 10.f));
  EXPECT_EQ(crate->units, 50.f);
  EXPECT_EQ(crate->pixelSize, glm::ivec2(22, 42));
  EXPECT_EQ(crate->trimmed, (Rect{{9.5f, 29.5f}, {20.5f, 50.5f}}));
  // The half unit of margin is one pixel, so (0, 0) is still clear and (1, 1) is the first pixel
  // of the fill.
  EXPECT_EQ(PixelOf(resources, *crate, {0, 0}), (Rgba{0, 0, 0, 0}));
  // Premultiplied, and in blocks, where red keeps five bits.
  const Rgba faint = PixelOf(resources, *crate, {1, 1});
  // An opacity of .4 gives 0.4 * 255 = 102 for the alpha, and the same for red once it is
  // multiplied by it.
  EXPECT_NEAR(faint[0], 102, 4);
  EXPECT_THAT(std::span(faint).subspan(1), ElementsAre(0, 0, 102));
}

TEST_F(BakeTest, PadsATileWithItsFarEdgeAndKeepsASlicedSpriteWhole) {
  Write("art/Kit.svg", Svg(R"(data-density="1")", R"(
      <symbol id="Water" viewBox="0 0 8 4" data-tile="x">
        <rect width="4" height="4" fill="#f00"/><rect x="4" width="4" height="4" fill="#00f"/>
      </symbol>
      <symbol id="Panel" viewBox="0 0 20 20" data-slice="1 2 3 4"><circle cx="10" cy="10" r="2"/></symbol>)"));
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  // The pixel before the first column must be blue, like the tile's right edge. Padding with the
  // near edge would make it red, and filtering would show a seam between tiles.
  EXPECT_EQ(PixelOf(resources, *resources.FindSprite("Kit/Water"), {-1, -1}), (Rgba{0, 0, 255, 255}));
  const SpriteRecord& panel = *resources.FindSprite("Kit/Panel");
  const auto [left, top, right, bottom] = panel.borders;
  // The circle covers only the middle 4 by 4 units, so a trimmed panel would be far smaller than
  // 20 by 20 and its borders would no longer fit.
  EXPECT_EQ(panel.pixelSize, glm::ivec2(20, 20));
  EXPECT_THAT((std::array{left, top, right, bottom}), ElementsAre(1.f, 2.f, 3.f, 4.f));
}

TEST_F(BakeTest, CutsAMostlyClearPictureIntoPiecesThatHoldAllOfIt) {
  // A reef at the left edge of a tile shows at the right edge of the tile before it too.
  Write("art/Scenery.svg", Svg(R"(data-density="1")", R"(
      <symbol id="Islands" viewBox="0 0 300 200">
        <rect x="10" y="150" width="60" height="40" fill="#0a0"/><circle cx="250" cy="40" r="30" fill="#fa0"/>
        <rect x="10" y="120" width="280" height="4" fill="#00f" opacity=".5"/>
      </symbol>
      <symbol id="Reef" viewBox="0 0 400 200" data-tile="x"><rect y="90" width="2" height="20" fill="#0a0"/></symbol>
      <symbol id="Block" viewBox="0 0 100 100"><rect x="5" y="5" width="90" height="90"/></symbol>
      <symbol id="Sliced" viewBox="0 0 300 200" data-slice="20 20 20 20"><circle cx="20" cy="20" r="10"/></symbol>)"));
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  const auto expectHeld = [&](std::string_view path, bool tiled) {
    SCOPED_TRACE(path);
    const SpriteRecord& sprite = *resources.FindSprite(path);
    ASSERT_FALSE(sprite.pieces.empty());
    const Rect& trimmed = sprite.trimmed;
    // The areas are summed piece by piece, so overlapping pieces count twice towards the limit of
    // half the picture.
    float area = 0.f;
    for (const Rect& piece : sprite.pieces) {
      EXPECT_TRUE(trimmed.Contains(piece.min) && trimmed.Contains(piece.max));
      area += piece.Width() * piece.Height();
    }
    EXPECT_LT(area, trimmed.Width() * trimmed.Height() * 0.5f);
    // Every pixel with anything in it lies in the pieces, and so do the pixels two round it within the picture, or
    // round its tile. At a density of 1, a pixel is a drawing unit, and the picture's rows run down from its top.
    const AtlasPage& page = resources.Pages()[sprite.page];
    // Loaded once for the whole walk over the sprite's pixels.
    const Pixels pixels = LoadAtlasPage(page.file, page.size).value();
    for (int y = 0; y < sprite.pixelSize.y; ++y) {
      for (int x = 0; x < sprite.pixelSize.x; ++x) {
        if (pixels.At(sprite.pixelOrigin.x + x, sprite.pixelOrigin.y + y).a == 0) continue;
        // The four diagonal steps are the corners of the pixel's surroundings, and the last step
        // is the pixel itself.
        for (const Vec2 step : {Vec2(-2.f), Vec2(-2.f, 2.f), Vec2(2.f, -2.f), Vec2(2.f), Vec2(0.f)}) {
          // Rows count down and drawing units count up, so the row is flipped: in a picture 200
          // pixels high, row 0 has its middle 199.5 above the bottom.
          Vec2 near = trimmed.min + Vec2(x + 0.5f, sprite.pixelSize.y - y - 0.5f) + step;
          // A point past one side of a tile comes back in at the other. In a tile 400 wide, the
          // reef's first column has its middle at 0.5, and two to the left of it, -1.5, wraps to
          // 398.5.
          if (tiled) near.x = trimmed.min.x + Repeat(near.x - trimmed.min.x, trimmed.Width());
          // Beyond the picture there is nothing to hold, so such points are passed over.
          if (!trimmed.Contains(near)) continue;
          const auto holds = [&](const Rect& piece) { return piece.Contains(near); };
          ASSERT_TRUE(std::ranges::any_of(sprite.pieces, holds))
              << x << ", " << y << " and " << step.x << ", " << step.y;
        }
      }
    }
  };
  expectHeld("Scenery/Islands", false);
  expectHeld("Scenery/Reef", true);
  // The block fills 81% of its picture, so cutting it up would gain little. The next one is mostly
  // clear but has borders for slicing, and stays whole for that reason.
  EXPECT_THAT(resources.FindSprite("Scenery/Block")->pieces, testing::IsEmpty());
  EXPECT_THAT(resources.FindSprite("Scenery/Sliced")->pieces, testing::IsEmpty());
}

TEST_F(BakeTest, RecordsTheRowsOfABandOfTheSeaThatAreOneColourAcrossAndHowTheyChange) {
  // Like a swell of the sea: blobs of foam along the top, then white that fades out downwards, then clear rows. At a
  // density of 1, a row is a drawing unit.
  Write("art/Sea.svg", Svg(R"(data-density="1" data-tile="x")", R"svg(
      <defs><linearGradient id="gone" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="60">
        <stop stop-color="#fff" stop-opacity=".9"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
      </linearGradient></defs>
      <symbol id="Swell" viewBox="0 0 100 80">
        <circle cx="20" cy="5" r="5" fill="#fff"/><circle cx="70" cy="5" r="5" fill="#fff"/>
        <rect y="10" width="100" height="50" fill="url(#gone)"/>
      </symbol>
      <symbol id="Blobs" viewBox="0 0 100 80"><circle cx="20" cy="40" r="20" fill="#fff"/></symbol>)svg"));
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  // The symbol is 80 high and the fade ends at 60 down, so the lowest 20 units are clear. The foam
  // takes up the top 10, which are 70 to 80 counted from the bottom.
  const SpriteRecord& swell = *resources.FindSprite("Sea/Swell");
  ASSERT_GE(swell.levels.size(), 2u);
  // Clear all the way down to the bottom edge, which filtering finds again beyond it.
  const SpriteRecord::LevelBand& lowest = swell.levels.front();
  EXPECT_TRUE(lowest.Clear());
  // Band heights count up from the bottom of the sprite, and the first band is the lowest.
  EXPECT_EQ(lowest.bottom, 0.f);
  EXPECT_GE(lowest.top, 20.f - 4.f);
  // The fade ends far enough below the foam that filtering at every level reads level rows only, and each band gives
  // back the colours of the rows that it stands for.
  EXPECT_LE(swell.levels.back().top, 70.f - 6.f);
  // Together with the line above, this puts the top of the last band between 60 and 64.
  EXPECT_GE(swell.levels.back().top, 70.f - 10.f);
  float fadeRows = 0.f;
  for (const SpriteRecord::LevelBand& band : swell.levels) {
    // A band has at least 8 rows, clear or not.
    EXPECT_GE(band.top - band.bottom, 8.f);
    if (band.Clear()) continue;
    fadeRows += band.top - band.bottom;
    for (const float share : {0.25f, 0.75f}) {
      const float height = band.bottom + (band.top - band.bottom) * share;
      // `low` is the colour at the band's bottom and `high` the one at its top, both from 0 to 1,
      // and what lies between is a straight blend of the two.
      const glm::vec4 colour = glm::mix(band.low, band.high, share) * 255.f;
      // White multiplied by its alpha has a red equal to the alpha.
      EXPECT_NEAR(colour.r, colour.a, 1.f);
      // Two columns far apart must both match, as a level row has one colour all the way across.
      for (const int x : {0, 55}) {
        const Rgba pixel = PixelOf(resources, swell, {x, swell.pixelSize.y - static_cast<int>(height)});
        // The alpha changes by 0.9 * 255 / 50, about 4.6, from row to row, so the tolerance is
        // little more than one row.
        EXPECT_NEAR(pixel[3], colour.a, 6.f) << height;
      }
    }
  }
  // The fade is 50 rows high, and at least 35 of them must be covered by bands that are not clear.
  EXPECT_GE(fadeRows, 35.f);
  // The circle spans 20 to 60, which leaves clear rows above and below it: at most two bands, and
  // neither may have a colour.
  EXPECT_THAT(resources.FindSprite("Sea/Blobs")->levels.size(), testing::Le(2u));
  for (const SpriteRecord::LevelBand& band : resources.FindSprite("Sea/Blobs")->levels) EXPECT_TRUE(band.Clear());
}

TEST_F(BakeTest, RecordsWhereAPictureLetsNothingShowThroughAtAnyLevelThatIsRead) {
  // A buoy that fades out to the left and right and has a smooth rim, a pane of glass that lets a little through
  // everywhere, and a stud too small to be worth it.
  Write("art/Props.svg", Svg(R"(data-density="1")", R"svg(
      <linearGradient id="fade"><stop offset="0" stop-opacity="0"/><stop offset=".25" stop-opacity="1"/>
        <stop offset=".75" stop-opacity="1"/><stop offset="1" stop-opacity="0"/></linearGradient>
      <symbol id="Buoy" viewBox="0 0 240 160"><ellipse cx="120" cy="80" rx="120" ry="80" fill="url(#fade)"/></symbol>
      <symbol id="Pane" viewBox="0 0 100 100"><rect width="100" height="100" fill="#48f" opacity=".95"/></symbol>
      <symbol id="Stud" viewBox="0 0 24 24"><rect width="24" height="24" fill="#f00"/></symbol>)svg"));
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  const AtlasPage& page = resources.Pages().front();
  // A single area means that the pane, with its opacity of .95, and the small stud gave none.
  ASSERT_EQ(page.opaqueAreas.size(), 1u);
  const Rect area = page.opaqueAreas.front();
  const SpriteRecord& buoy = *resources.FindSprite("Props/Buoy");
  // The area is in pixels of the page, so its corner lying in the buoy's rectangle shows which
  // sprite it belongs to.
  EXPECT_TRUE(Rect(Vec2(buoy.pixelOrigin), Vec2(buoy.pixelOrigin + buoy.pixelSize)).Contains(area.min));
  // Short of the opaque middle, 120 by 139 pixels at most, by no more than a few pixels of the quarter level each way.
  EXPECT_GE(area.Width(), 104.f);
  // The gradient is solid from a quarter to three quarters, x 60 to 180. At those ends the ellipse
  // is 2 * 80 * √(1 - 0.25), about 139, high, which bounds the area's height.
  EXPECT_GE(area.Height(), 120.f);

  // The whole pages, one for each level, put together again from the bands that the reader hands
  // out.
  std::vector<Pixels> levels;
  for (int level = 0; level < kAtlasLevels; ++level) {
    // Starting clear makes a row that no band delivers fail the check for full alpha below.
    levels.push_back(Pixels::Filled(AtlasLevelSize(page.size, level), kClear));
  }
  ASSERT_TRUE(ReadAtlasPageInBands(page.file, page.size, 0, kAtlasLevels - 1, [&](const PageBand& band) {
    const Pixels pixels = DecodeBlocks(band.blocks, band.size);
    // The second condition drops rows of a band that lie below the last row of its level.
    for (int y = 0; y < band.size.y && band.top + y < levels[band.level].size.y; ++y) {
      for (int x = 0; x < band.size.x; ++x) levels[band.level].At(x, band.top + y) = pixels.At(x, y);
    }
  }));
  // Linear filtering reads the two pixels nearest to a point along each axis, at the level or the two that it lies
  // between: none of those that it may read anywhere in the area lets anything through.
  for (const Pixels& level : levels) {
    const Vec2 scale = Vec2(level.size) / Vec2(page.size);
    // Pixel middles lie at halves, hence the 0.5. At half scale, an edge at 10 maps to 5 - 0.5 =
    // 4.5, so filtering reads pixels 4 and 5. The first of the two matters at the near edge, and
    // the second, one further on, at the far edge.
    const glm::ivec2 first = glm::floor(area.min * scale - 0.5f);
    const glm::ivec2 last = glm::ivec2(glm::floor(area.max * scale - 0.5f)) + 1;
    // Checked ahead of the loops, which would otherwise read pixels outside the level.
    ASSERT_TRUE(glm::all(glm::greaterThanEqual(first, glm::ivec2(0))) && glm::all(glm::lessThan(last, level.size)));
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        ASSERT_EQ(level.At(x, y).a, 255) << level.size.x << ": " << x << ", " << y;
      }
    }
  }
}

TEST_F(BakeTest, RecordsAnOutlineThatHoldsAllThatCanBeReadOfARoundOrStarryPicture) {
  // A soft disc, a star of eight points, a square and a dot too small to be worth an outline.
  Write("art/Shapes.svg", Svg(R"(data-density="1")", R"svg(
      <radialGradient id="soft"><stop offset=".6" stop-color="#fff"/><stop offset="1" stop-color="#fff"
        stop-opacity="0"/></radialGradient>
      <symbol id="Disc" viewBox="0 0 200 200"><circle cx="100" cy="100" r="100" fill="url(#soft)"/></symbol>
      <symbol id="Star" viewBox="-100 -100 200 200"><path fill="#fa0" d="M0-100 12-29 71-71 29-12 100 0 29 12 71 71
        12 29 0 100-12 29-71 71-29 12-100 0-29-12-71-71-12-29z"/></symbol>
      <symbol id="Square" viewBox="0 0 200 200"><rect width="200" height="200" fill="#fa0" opacity=".5"/></symbol>
      <symbol id="Dot" viewBox="0 0 12 12"><circle cx="6" cy="6" r="6" fill="#fa0"/></symbol>)svg"));
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  // The square fills its whole picture, so an outline could leave nothing out, and the dot is
  // small. Neither gets one.
  EXPECT_THAT(resources.FindSprite("Shapes/Square")->outline, testing::IsEmpty());
  EXPECT_THAT(resources.FindSprite("Shapes/Dot")->outline, testing::IsEmpty());
  const SpriteRecord& disc = *resources.FindSprite("Shapes/Disc");
  const SpriteRecord& star = *resources.FindSprite("Shapes/Star");
  // Round the circle, which covers 79% of its square, and round the star, which covers a third.
  EXPECT_THAT(disc.outlineShare, testing::AllOf(testing::Gt(0.79f), testing::Lt(0.92f)));
  // The star has notches, so an outline that holds it without following them all covers more than
  // the star's own third.
  EXPECT_THAT(star.outlineShare, testing::AllOf(testing::Gt(0.33f), testing::Lt(0.6f)));

  // Every pixel of every level that filtering may read from a point of the square beyond the outline is nothing at
  // all, colour and alpha.
  for (const SpriteRecord* sprite : {&disc, &star}) {
    SCOPED_TRACE(sprite->path);
    const AtlasPage& page = resources.Pages()[sprite->page];
    const Vec2 origin(sprite->pixelOrigin);
    const Vec2 side(sprite->pixelSize);
    std::vector<Vec2> corners;
    // Outline corners are shares of the sprite from 0 to 1, counted up from the bottom, so the
    // height is flipped to reach page pixels, which count down.
    for (const Vec2 share : sprite->outline) corners.push_back(origin + Vec2(share.x, 1.f - share.y) * side);
    // Splits the outline into a fan of triangles that share its first corner, and looks for one
    // that holds the point. Four corners give two triangles: 0, 1, 2 and 0, 2, 3.
    const auto inside = [&](Vec2 point) {
      for (size_t corner = 1; corner + 1 < corners.size(); ++corner) {
        // The sign tells on which side of the line from `from` to `to` the point lies, and 0 means
        // on it.
        const auto turn = [&](Vec2 from, Vec2 to) {
          return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        const std::array turns{turn(corners[0], corners[corner]), turn(corners[corner], corners[corner + 1]),
                               turn(corners[corner + 1], corners[0])};
        // A point is in a triangle when it is on the same side of all three edges. Both signs are
        // accepted, so the outline may run either way round, and a point on an edge counts as
        // inside.
        if (std::ranges::all_of(turns, [](float one) { return one >= 0.f; }) ||
            std::ranges::all_of(turns, [](float one) { return one <= 0.f; })) {
          return true;
        }
      }
      return false;
    };
    // Counts the pixels that were really compared, so that the test cannot pass by skipping them
    // all.
    int checked = 0;
    ASSERT_TRUE(ReadAtlasPageInBands(page.file, page.size, 0, kAtlasLevels - 1, [&](const PageBand& band) {
      const Pixels pixels = DecodeBlocks(band.blocks, band.size);
      // Level pixels per page pixel. At a quarter, the middle of pixel 0 is at 0.5 / 0.25 = 2 on
      // the page, and one pixel of the level spans 4 there.
      const float scale = static_cast<float>(AtlasLevelSize(page.size, band.level).x) / page.size.x;
      for (int y = 0; y < band.size.y; ++y) {
        for (int x = 0; x < band.size.x; ++x) {
          // The points that may read a pixel lie within a pixel of its middle, at its level.
          const Vec2 middle = (Vec2(x, band.top + y) + 0.5f) / scale;
          bool beyond = false;
          // The corners of the square from which this pixel may be read, and its middle.
          for (const Vec2 step : {Vec2(-1.f), Vec2(1.f, -1.f), Vec2(1.f), Vec2(-1.f, 1.f), Vec2(0.f)}) {
            // Only points within the sprite are drawn, so a point outside is pulled back to the
            // sprite's edge.
            const Vec2 point = glm::clamp(middle + step / scale, origin, origin + side);
            beyond = beyond || !inside(point);
          }
          // A pixel read only from inside the outline may hold anything. One whose reach does not
          // touch the sprite at all may belong to a neighbour on the page.
          if (!beyond || glm::any(glm::lessThan(middle + 1.f / scale, origin)) ||
              glm::any(glm::greaterThan(middle - 1.f / scale, origin + side))) {
            continue;
          }
          const Pixel pixel = pixels.At(x, y);
          ++checked;
          ASSERT_EQ((Rgba{pixel.r, pixel.g, pixel.b, pixel.a}), (Rgba{0, 0, 0, 0}))
              << band.level << ": " << x << ", " << band.top + y;
        }
      }
    }));
    EXPECT_GT(checked, 0);
  }
}

// "crew" finds the folder in spite of its case but leaves out `Crewmate`, which merely starts with
// the same letters. `Axe` comes before `Hats` by name, though it was written second, while the
// symbols of the sheet keep the order in which they are drawn. A `data-name` takes the place of
// the id in the path.
TEST_F(BakeTest, ListsFoldersByNameAndSheetsAsDrawnAndNeverLeavesTheIndex) {
  Write("art/Crew/Hats.svg", Svg(R"(viewBox="0 0 4 4")", R"(<symbol id="Top" data-atlas="other"/>
                                                            <symbol id="b" data-name="Bowler Hat"/>)"));
  Write("art/Crew/Axe.svg", Svg(R"(viewBox="0 0 4 4")", ""));
  Write("art/Crewmate.svg", Svg(R"(viewBox="0 0 4 4")", ""));
  Write("data/Tables/Levels.json", "[1]");
  Write("text/English.json", "{}");
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  std::vector<std::string> paths;
  for (const SpriteRecord* sprite : resources.SpritesIn("crew")) paths.push_back(sprite->path);
  EXPECT_THAT(paths, ElementsAre("Crew/Axe", "Crew/Hats/Top", "Crew/Hats/Bowler Hat"));
  // `data-atlas` moves one symbol to another atlas without changing its path.
  EXPECT_EQ(resources.Pages()[resources.FindSprite("Crew/Hats/Top")->page].atlas, "other");
  // Texts are found without their extension, and in any case too.
  EXPECT_EQ(resources.ReadText("tables/levels"), "[1]");
  EXPECT_EQ(resources.ReadText("Text/English"), "{}");
  // The file exists, but a path is looked up as it stands and never resolved against the folders,
  // so the dots find nothing.
  EXPECT_EQ(resources.ReadText("Text/../Tables/Levels"), std::nullopt);
  // The test writes no fonts, yet both must be there.
  EXPECT_TRUE(resources.FindFont(kBlackFont) && resources.FindFont(kExtraBoldFont));
}

TEST_F(BakeTest, RedrawsASpriteWhenTheNearestLibraryChangesAndDropsTheOldPage) {
  Write("art/_shared.svg", Svg("", R"(<style>.ink{fill:#000}</style><rect id="box" width="4" height="4"/>)"));
  Write("art/Props/Box.svg", Svg(R"(viewBox="0 0 4 4")", R"(<use href="#box" class="ink"/>)"));
  ASSERT_EQ(Bake(), "");
  // Kept as a copy before the second bake, since the temporary `Resources` is gone after this
  // statement.
  const std::string oldPage = Resources(At("baked")).Pages().front().file;

  // This library lies in the sprite's own folder, nearer than the one in `art`, so its `.ink`
  // wins. The sprite's own source is untouched: only the library can be the reason to draw it
  // again.
  Write("art/Props/_colours.svg", Svg("", "<defs><style>.ink{fill:#0f0}</style></defs>"));
  ASSERT_EQ(Bake(), "");
  const Resources resources(At("baked"));
  // Green shows that the new style was used and not a picture kept from the first bake.
  EXPECT_EQ(PixelOf(resources, *resources.FindSprite("Props/Box"), {2, 2}), (Rgba{0, 255, 0, 255}));
  EXPECT_FALSE(std::filesystem::exists(oldPage));
}

// The flag has red over blue, so a picture read upside down would swap the two colours checked at
// the end.
TEST_F(BakeTest, AnIconIsItsSpritesOwnPixelsFromTheTopRowDown) {
  Write("art/Icons.svg", Svg(R"(data-density="1")", R"(
      <symbol id="Flag" viewBox="0 0 8 8"><rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f"/></symbol>
      <symbol id="Leaf" viewBox="0 0 8 8"><rect width="8" height="8" fill="#0f0"/></symbol>)"));
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  const SpriteRecord& flag = *resources.FindSprite("Icons/Flag");
  // The two must share a page, or the test would not show that an icon is cut out of a page with
  // other sprites on it.
  ASSERT_EQ(flag.page, resources.FindSprite("Icons/Leaf")->page);
  const std::optional<Pixels> icon = ReadIcon(resources, "Icons/Flag");
  ASSERT_TRUE(icon);
  ASSERT_EQ(icon->size, flag.pixelSize);
  ASSERT_EQ(icon->data.size(), static_cast<std::size_t>(flag.pixelSize.x) * flag.pixelSize.y);
  for (int y = 0; y < icon->size.y; ++y) {
    for (int x = 0; x < icon->size.x; ++x) {
      const Pixel pixel = icon->At(x, y);
      ASSERT_EQ((Rgba{pixel.r, pixel.g, pixel.b, pixel.a}), PixelOf(resources, flag, {x, y})) << x << ", " << y;
    }
  }
  // A quarter of the way down lies in the red half, three quarters in the blue one.
  const auto middle = [&](int y) { return icon->At(icon->size.x / 2, y); };
  EXPECT_EQ(middle(icon->size.y / 4).r, 255);
  EXPECT_EQ(middle(icon->size.y * 3 / 4).b, 255);
  // A name that is not in the index gives no icon.
  EXPECT_FALSE(ReadIcon(resources, "Icons/Sail"));
}

// Both symbols are empty, but a tile keeps its full size, so two large ones are enough to overfill
// a page.
TEST_F(BakeTest, SpillsAFullAtlasOntoASecondPage) {
  Write("art/Skies.svg", Svg(R"(viewBox="0 0 1050 1050" data-tile="xy")", R"(<symbol id="A"/><symbol id="B"/>)"));
  ASSERT_EQ(Bake(), "");
  const Resources resources(At("baked"));
  EXPECT_NE(resources.FindSprite("Skies/A")->page, resources.FindSprite("Skies/B")->page);
}

TEST_F(BakeTest, CopiesListedSpritesOntoAnotherAtlasAndKeepsTheOriginals) {
  Write("art/Crew/Hats.svg", Svg(R"(viewBox="0 0 4 4")", R"(<symbol id="Top"><rect width="4" height="4"/></symbol>
                                                            <symbol id="Cap"/>)"));
  Write("art/Sea/Wave.svg", Svg(R"(viewBox="0 0 8 4" data-tile="x")", R"(<rect width="8" height="4" fill="#00f"/>)"));
  // A line names the atlas and then a sprite, or a whole folder if it ends in a slash. Blank lines
  // and whatever follows a `#` are ignored.
  Write("copies.txt", "# The story's own.\nstory Crew/\n\nstory Sea/Wave  # tiled as ever\n");
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  const SpriteRecord& wave = *resources.FindSprite("Sea/Wave");
  // A copy is found under the atlas name followed by the original path.
  const SpriteRecord& copy = *resources.FindSprite("story/Sea/Wave");
  EXPECT_EQ(resources.Pages()[copy.page].atlas, "story");
  EXPECT_EQ(resources.Pages()[wave.page].atlas, "Sea");
  EXPECT_EQ(copy.pixelSize, wave.pixelSize);
  // The padding of the copy is compared too: it must still wrap round as a tile's does.
  EXPECT_EQ(PixelOf(resources, copy, {-1, -1}), PixelOf(resources, wave, {-1, -1}));
  EXPECT_EQ(resources.FindSprite("story/Crew/Hats/Top")->page, copy.page);
  // `Cap` draws nothing and is copied along with the rest of its folder all the same.
  EXPECT_TRUE(resources.FindSprite("story/Crew/Hats/Cap") && resources.FindSprite("Crew/Hats/Cap"));

  Write("copies.txt", "story Sea/Waves\n");
  // The same sources fail once the list names a sprite that does not exist, and the message gives
  // both the list and the entry.
  EXPECT_THAT(Bake(), testing::AllOf(HasSubstr("copies.txt"), HasSubstr("\"Sea/Waves\" names no sprite")));
}

TEST_F(BakeTest, LaysTheHorizonOverHazySceneryButNotOverItsCopies) {
  Write("art/Far.svg", Svg(R"(viewBox="0 0 8 8" data-density="1" data-horizon="#ffffff")",
                           R"(<symbol id="Isle" data-haze=".5"><rect width="8" height="8" fill="#00f"/></symbol>
                              <symbol id="Mist" data-haze=".5"><rect width="8" height="8" opacity=".5"/></symbol>
                              <symbol id="Near"><rect width="8" height="8" fill="#00f"/></symbol>)"));
  Write("copies.txt", "story Far/Isle\n");
  ASSERT_EQ(Bake(), "");

  const Resources resources(At("baked"));
  const SpriteRecord& isle = *resources.FindSprite("Far/Isle");
  // The horizon's colour, with the share of haze as its alpha. A sprite without haze, and a copy
  // of one with it, record `kClear`.
  EXPECT_EQ(isle.haze, (Color{1.f, 1.f, 1.f, 0.5f}));
  EXPECT_EQ(resources.FindSprite("Far/Near")->haze, kClear);
  EXPECT_EQ(resources.FindSprite("story/Far/Isle")->haze, kClear);
  // Premultiplied, the haze keeps the alpha, and so lies over what there is of a translucent picture alone. Blocks
  // keep five or six bits of each colour.
  const auto expectNear = [](Rgba pixel, Rgba expected) {
    for (size_t channel = 0; channel < 4; ++channel) EXPECT_NEAR(pixel[channel], expected[channel], 5) << channel;
  };
  // Half white over blue: red and green rise from 0 to 128, and blue stays at 255.
  expectNear(PixelOf(resources, isle, {4, 4}), {128, 128, 255, 255});
  // Black at half opacity has an alpha of 128. Half of the white that this alpha allows adds 64 to
  // each colour, and the alpha does not change.
  expectNear(PixelOf(resources, *resources.FindSprite("Far/Mist"), {4, 4}), {64, 64, 64, 128});
  expectNear(PixelOf(resources, *resources.FindSprite("story/Far/Isle"), {4, 4}), {0, 0, 255, 255});
}

TEST_F(BakeTest, NamesABrokenSourceAndItsFault) {
  const std::string box = R"(viewBox="0 0 4 4")";
  // A valid head for both tunes, so what fails is the notes. In `Limping` the second bar has three
  // quarter notes where the metre wants four.
  const std::string scoreHead = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\n%%loop 64\nK:C\n";
  const std::array<std::string, 3> kCases[] = {
      {"art/Open.svg", "<svg>\n<g></svg>", "line 2"},
      {"art/Boundless.svg", Svg("", ""), "no viewBox"},
      {"art/Dangling.svg", Svg(box, R"svg(<rect fill="url(#lost)"/>)svg"), "\"lost\""},
      {"art/Twice.svg", Svg(box, R"(<symbol id="a"/><symbol id="A"/>)"), "twice"},
      {"art/Huge.svg", Svg(R"(viewBox="0 0 9000 4")", ""), "too large"},
      {"art/Hazy.svg", Svg(R"(viewBox="0 0 4 4" data-haze=".2")", ""), "data-horizon"},
      {"art/Tinted.svg", Svg(R"(viewBox="0 0 4 4" data-haze=".2" data-horizon="blue")", ""), "\"blue\""},
      {"flags.txt", "QQ", "no flag"},
      {"data/Comma.json", "[1,]", "parse error"},
      {"sound/Typo.sfx", "[Pop]\n\nstrike 0 0 0.1 sine 440 then lowpas 300", "line 3"},
      {"sound/Empty.sfx", "[Pop]", "silent"},
      {"music/Limping.abc", scoreHead + "CDEF | CDE | CDEF | CDEF |\n", "time units"},
      {"music/Short.abc", scoreHead + "CDEF | CDEF |\n", "loops after"},
  };
  for (const auto& [source, contents, fault] : kCases) {
    // Removes the case before, whose fault could otherwise be the one that is reported.
    remove_all(At("assets"));
    Write(source, contents);
    EXPECT_THAT(Bake(), testing::AllOf(HasSubstr(source), HasSubstr(fault)));
  }
}

TEST_F(BakeTest, TheGameExplainsAMissingOrDamagedFolder) {
  // Opens the sources' folder as if it were a baked one. Nothing has been written yet, so the
  // first try finds no folder, and later ones find just the index under test.
  const auto open = [&] { Resources(At("assets").string()); };
  EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(HasSubstr("are missing")));
  // Cut short, a sprite whose outline is miscounted, leaves its picture, covers nothing or folds over itself, or whose
  // level bands leave it, overlap or have a colour out of range, and a page whose opaque areas are miscounted, cut
  // short, empty, or off the page.
  const std::string sprite =
      "page\ta\ta.zst\t64\t64\t0\nsprite\tS\t0\t0\t0\t4\t4\t4\t4\t0\t0\t4\t4\t2\t2\t0\t0\t0\t0\t100\t0";
  // What follows the sprite's fields is a count of corners and then their positions as shares of
  // the picture. Two corners are too few to enclose anything.
  const std::string twoCorners = sprite + "\t2\t0\t0\t1\t1";
  // The last corner's height, 1.5, is above the picture, which ends at 1.
  const std::string beyond = sprite + "\t3\t0\t0\t1\t0\t1\t1.5";
  // The three corners lie on one diagonal, so they enclose no area.
  const std::string flat = sprite + "\t3\t0\t0\t0.5\t0.5\t1\t1";
  // The fourth corner lies on the edge between the first two, so the outline runs back over
  // itself.
  const std::string folded = sprite + "\t4\t0\t0\t1\t0\t1\t1\t0.5\t0";
  // With no outline, one band follows. It runs from 2 to 5 in a sprite that is 4 high.
  const std::string bandBeyond = sprite + "\t0\t1\t2\t5\t0\t0\t0\t0\t0\t0\t0\t0";
  // The bands run from 0 to 2 and from 1 to 3, and so share the stretch from 1 to 2.
  const std::string bandsOverlap = sprite + "\t0\t2\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\t1\t3\t0\t0\t0\t0\t0\t0\t0\t0";
  // The last channel is 256, one more than a colour may have.
  const std::string bandTooBright = sprite + "\t0\t1\t0\t2\t0\t0\t0\t0\t0\t0\t0\t256";
  for (const std::string_view line : std::initializer_list<std::string_view>{
           "sprite\tCut short\t0", twoCorners, beyond, flat, folded, bandBeyond, bandsOverlap, bandTooBright,
           "page\ta\ta.zst\t64\t64\t-1", "page\ta\ta.zst\t64\t64\t2\t0\t0\t8\t8",
           "page\ta\ta.zst\t64\t64\t1\t0\t0\t0\t8", "page\ta\ta.zst\t64\t64\t1\t60\t0\t8\t8",
           "page\ta\ta.zst\t64\t64\t1\t-4\t0\t8\t8"}) {
    // Replaces the whole index, so each line is judged without the ones before it. In the line
    // with 60 and 8, the area would end at 68 on a page 64 wide.
    Write("index.tsv", fmt::format("{}\n", line));
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(HasSubstr("is damaged"))) << line;
  }
}

}  // namespace
}  // namespace driftshot
