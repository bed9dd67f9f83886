#include "engine/render/Drawing.hpp"

#include <fstream>

#include <GLES3/gl3.h>

#include "bake/art/Blocks.hpp"
#include "engine/host/Screen.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Blocks.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/gpu/Gpu.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/WorldText.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "support/EngineTest.hpp"
#include "support/LogCapture.hpp"

namespace driftshot {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kGreen = Color::Hex(0x00ff00);
constexpr Color kBlue = Color::Hex(0x0000ff);

MATCHER_P(LooksLike, color, "") {
  const Pixel wanted = Pixel::From(color);
  const glm::ivec4 gap =
      glm::abs(glm::ivec4(arg.r, arg.g, arg.b, arg.a) - glm::ivec4(wanted.r, wanted.g, wanted.b, wanted.a));
  return glm::all(glm::lessThanEqual(gap, glm::ivec4(4)));
}

/// Whether the context that the tests draw with samples atlas pages as they are baked.
bool CardSamplesBlocks() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint index = 0; index < count; ++index) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
    if (std::string_view(name) == "GL_EXT_texture_compression_s3tc") return true;
  }
  return false;
}

/// Stands in for the interface: sorts, fades and clips what is below it in any way that a test asks for.
class Panel : public Drawable {
 public:
  std::function<void(DrawList&)> arrange;

 private:
  void ArrangeChildren(DrawList& list) override { arrange(list); }
};

Builder PanelThat(std::function<void(DrawList&)> arrange) {
  return Build("Panel").With<Panel>([&](Panel& panel) { panel.arrange = arrange; });
}

Builder Block(Color color, SortingLayer layer = {}, int order = 0) {
  return Build("Block").With<SpriteRenderer>(
      {.sprite = Sprite::Square(), .color = color, .sortingLayer = layer, .order = order});
}

/// A 10 by 10 world around the origin, at 10 pixels to a unit, on black.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Service<Window>().OpenOffscreen({100, 100});
    SortingLayer::Define({"Back", "Default", "Ui"});
    Build("Camera").With<Camera>().Spawn()->MakePersistent();
  }

  Pixel At(float x, float y) const {
    const Vec2 point = Camera::Main()->WorldToScreen({x, y});
    return m_Picture.At(FloorToInt(point.x), Screen::Height() - 1 - FloorToInt(point.y));
  }

  void Capture() { m_Picture = CaptureScreen(); }

  /// The red channel of each quad, in the order of painting.
  static std::vector<int> PaintedReds() {
    DrawList list;
    Camera::Main()->Gather(list);
    std::vector<int> reds;
    for (const DrawList::Run& run : list.Runs()) {
      for (const Quad& quad : list.Quads().subspan(run.firstQuad, run.quadCount)) reds.push_back(quad[0].color.r);
    }
    return reds;
  }

  Pixels m_Picture;
};

TEST_F(DrawingTest, PaintsByLayerThenOrderThenHierarchyWithGroupsAsOne) {
  const auto numbered = [](int turn, SortingLayer layer = {}, int order = 0) {
    return Block(Color::Hex(turn << 16), layer, order);
  };
  numbered(10, "Ui", 6).Spawn();
  PanelThat([](DrawList& list) { list.SortAt("Ui", 5); })
      .Children(
          {numbered(5), numbered(4, "Ui", 4),
           Build("Group").With<SortingGroup>().Children({numbered(8, "Ui", 900), numbered(7), numbered(6, "Back")}),
           numbered(9)})
      .Spawn();
  numbered(3).Spawn();
  numbered(2, {}, -1000).Spawn();
  numbered(1, "Back", 1000).Spawn();

  EXPECT_THAT(PaintedReds(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(DrawingTest, LeavesOutWhatCannotBeSeenAndReportsUnknownNames) {
  Block(kRed).At(5.6f, 0.f).Spawn();
  Block(kRed).Hidden().Spawn();
  Block(kRed).Disabled().Spawn();
  Block(kRed.WithAlpha(0.f)).Spawn();
  Block(kBlue).At(5.4f, 0.f).Spawn();
  EXPECT_THAT(PaintedReds(), testing::ElementsAre(0));

  EXPECT_FALSE(Sprite::Find("No/Such Picture"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_FALSE(Sprite("No/Such Picture"));
  SortingLayer("Typo");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(DrawingTest, ColoursSpritesInEveryWayInOneCall) {
  const Sprite red = Sprite::FromPixels(Pixels::Filled({100, 100}, kRed));
  const auto place = [&](float x, SpriteRenderer::Settings settings) {
    settings.sprite = red;
    return Build("Sprite").At(x, 0.f).With<SpriteRenderer>(settings).Spawn()->Get<SpriteRenderer>();
  };
  Camera::Main()->SetBackground(kBlue);
  place(-4.f, {.color = kWhite.WithAlpha(0.5f)});
  place(-2.f, {.greyscale = true});
  place(0.f, {.additive = true});
  place(2.f, {})->SetFlash(kGreen);
  place(4.f, {.size = {1.f, 10.f}, .gradient = VerticalGradient{.top = kWhite, .bottom = kBlack}});
  Capture();

  EXPECT_THAT(At(-4.f, 0.f), LooksLike(Color{0.5f, 0.f, 0.5f}));
  EXPECT_THAT(At(-2.f, 0.f), LooksLike(Color{0.3f, 0.3f, 0.3f}));
  EXPECT_THAT(At(0.f, 0.f), LooksLike(Color{1.f, 0.f, 1.f}));
  EXPECT_THAT(At(2.f, 0.f), LooksLike(kGreen));
  EXPECT_THAT(At(4.f, 4.95f), LooksLike(kRed));
  EXPECT_THAT(At(4.f, -4.95f), LooksLike(kBlack));
  EXPECT_EQ(LastDrawStatistics().drawCalls, 1);
  EXPECT_NEAR(LastDrawStatistics().overdraw, 0.14f, 0.001f);
}

TEST_F(DrawingTest, JoinsCallsOnlyPastWhatTheyDoNotOverlapAndSkipsWhatIsCovered) {
  const Sprite green = Sprite::FromPixels(Pixels::Filled({100, 100}, kGreen));
  for (const float x : {-3.f, 0.f, 3.f}) {
    Block(kRed).At(x, 0.f).Scale(2.f).Spawn();
    Build("Picture").At(x, 0.f).With<SpriteRenderer>({.sprite = green}).Spawn();
  }
  Capture();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 2);

  Block(kBlue).At(3.f, 0.f).Scale(0.5f).Spawn();
  Capture();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 3);
  EXPECT_THAT(At(0.f, 0.f), LooksLike(kGreen));
  EXPECT_THAT(At(3.f, 0.f), LooksLike(kBlue));

  Block(kBlack.WithAlpha(0.5f)).Scale(10.f).Spawn();
  Capture();
  EXPECT_THAT(At(0.f, 0.f), LooksLike(Color{0.f, 0.5f, 0.f}));
  Block(kRed).Scale(10.f).Spawn();
  Capture();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 0);
  EXPECT_THAT(At(0.f, 0.f), LooksLike(kRed));
}

TEST_F(DrawingTest, GathersNothingBehindACoverItHasSeenUntilItNoLongerHidesTheView) {
  Block(kBlue, "Back").Spawn();
  const Ref<SceneObject> cover = Block(kRed, "Ui").Scale(10.f).Spawn();
  Block(kGreen, "Ui", 1).At(3.f, 0.f).Spawn();
  // A mask sorted below the cover still cuts what it holds above the cover.
  PanelThat([](DrawList& list) {
    list.SortAt("Ui", -1);
    list.BeginMask();
    DrawSprite(list, Sprite::Disc(), {}, {.area = Rect::Around({-3.f, 3.f}, Vec2(2.f))}, {});
    list.EndMask();
  })
      .Child(Block(kWhite, {}, 3).At(-3.f, 3.f).Scale(4.f))
      .Spawn();
  Capture();
  EXPECT_THAT(PaintedReds(), testing::ElementsAre(255, 0, 255));
  Capture();
  EXPECT_THAT(At(0.f, 0.f), LooksLike(kRed));
  EXPECT_THAT(At(3.f, 0.f), LooksLike(kGreen));
  EXPECT_THAT(At(-3.f, 3.f), LooksLike(kWhite));
  EXPECT_THAT(At(-4.4f, 4.4f), LooksLike(kRed));

  // The first picture without the cover shows what it hid.
  cover->Get<SpriteRenderer>()->SetColor(kRed.WithAlpha(0.5f));
  Capture();
  EXPECT_THAT(At(0.f, 0.f), LooksLike(Color{0.5f, 0.f, 0.5f}));
  EXPECT_THAT(PaintedReds(), testing::ElementsAre(0, 128, 0, 255));
}

TEST_F(DrawingTest, FoldsDimsOverAPictureThatHidesTheViewIntoIt) {
  // A blurred backdrop under the dims of two windows.
  Build("Backdrop")
      .With<SpriteRenderer>({.sprite = Sprite::FromPixels(Pixels::Filled({100, 100}, kGreen))})
      .Scale(10.f)
      .Spawn();
  Block(kBlack.WithAlpha(0.5f)).Scale(10.f).Spawn();
  Block(kRed.WithAlpha(0.5f)).Scale(10.f).Spawn();
  Capture();
  EXPECT_THAT(At(0.f, 0.f), LooksLike(Color{0.5f, 0.25f, 0.f}));
  EXPECT_EQ(LastDrawStatistics().drawCalls, 1);
  EXPECT_NEAR(LastDrawStatistics().overdraw, 1.f, 0.001f);

  // A picture between takes the dim over it as well, and hides the backdrop behind it.
  Block(kBlue).At(3.f, 0.f).Spawn();
  Block(kBlack.WithAlpha(0.5f)).Scale(10.f).Spawn();
  Capture();
  EXPECT_THAT(At(0.f, 0.f), LooksLike(Color{0.25f, 0.125f, 0.f}));
  EXPECT_THAT(At(3.f, 0.f), LooksLike(Color{0.f, 0.f, 0.5f}));
  EXPECT_NEAR(LastDrawStatistics().overdraw, 1.f, 0.001f);
}

TEST_F(DrawingTest, FoldsAWashOverTheWholeViewIntoAllThatIsBelowIt) {
  // Half-seen tinted pictures, one of them flashed, and a flat block over a grey background, under a haze and then a
  // dim. A flash goes on after the tint: the flashed green picture shows the white of its flash.
  Camera::Main()->SetBackground(Color{0.5f, 0.5f, 0.5f});
  const Sprite half = Sprite::FromPixels(Pixels::Filled({100, 100}, kWhite.WithAlpha(0.5f)));
  const auto picture = [&](float x, float y, Color tint) {
    return Build("Picture").At(x, y).Scale(2.f).With<SpriteRenderer>({.sprite = half, .color = tint}).Spawn();
  };
  picture(-3.f, 0.f, Color{1.f, 0.5f, 0.5f});
  picture(0.f, 0.f, kWhite);
  picture(0.f, -3.f, kGreen)->Get<SpriteRenderer>()->SetFlash(kWhite.WithAlpha(0.5f));
  Block(kBlue).At(3.f, 0.f).Scale(2.f).Spawn();
  Block(kWhite.WithAlpha(0.5f)).Scale(10.f).Spawn();
  Block(kBlack.WithAlpha(0.5f)).Scale(10.f).Spawn();
  Capture();
  EXPECT_THAT(At(-3.f, 0.f), LooksLike(Color{0.4375f, 0.375f, 0.375f}));
  EXPECT_THAT(At(0.f, 0.f), LooksLike(Color{0.4375f, 0.4375f, 0.4375f}));
  EXPECT_THAT(At(0.f, -3.f), LooksLike(Color{0.375f, 0.4375f, 0.375f}));
  EXPECT_THAT(At(3.f, 0.f), LooksLike(Color{0.25f, 0.25f, 0.5f}));
  EXPECT_THAT(At(-4.5f, 4.5f), LooksLike(Color{0.375f, 0.375f, 0.375f}));
  EXPECT_NEAR(LastDrawStatistics().overdraw, 0.16f, 0.001f);

  // A red haze also goes into a picture tinted without red, and into the flash of a flashed one.
  picture(0.f, 3.f, kGreen);
  Block(kRed.WithAlpha(0.5f)).Scale(10.f).Spawn();
  Capture();
  EXPECT_THAT(At(-3.f, 0.f), LooksLike(Color{0.71875f, 0.1875f, 0.1875f}));
  EXPECT_THAT(At(3.f, 0.f), LooksLike(Color{0.625f, 0.125f, 0.25f}));
  EXPECT_THAT(At(0.f, 3.f), LooksLike(Color{0.59375f, 0.34375f, 0.09375f}));
  EXPECT_THAT(At(0.f, -3.f), LooksLike(Color{0.6875f, 0.21875f, 0.1875f}));
  EXPECT_NEAR(LastDrawStatistics().overdraw, 0.20f, 0.001f);
}

TEST_F(DrawingTest, LeavesOutWhatAnOpaqueMiddleHidesAndCutsWhatItHidesInPart) {
  // Behind a window that is clear round its rim and opaque in its middle: a mirrored backdrop, red on its left and
  // blue on its right, darkening downwards; a turned square wholly behind the middle, and one only partly behind it.
  Pixels halves = Pixels::Filled({2, 1}, kRed);
  halves.data[1] = Pixel::From(kBlue);
  Build("Backdrop")
      .With<SpriteRenderer>({.sprite = Sprite::FromPixels(halves), .gradient = VerticalGradient{kWhite, kBlack}})
      .Scale(-500.f, 1000.f)
      .Spawn();
  Block(kGreen).Angle(30.f).Spawn();
  Block(kGreen).At(2.f, -1.f).Angle(30.f).Spawn();
  Pixels window = Pixels::Filled({60, 60}, kClear);
  for (int y = 10; y < 50; ++y) {
    for (int x = 10; x < 50; ++x) window.data[y * 60 + x] = Pixel::From(kWhite);
  }
  const std::shared_ptr<Texture> page = Texture::FromPixels(window);
  page->opaqueAreas = {{Vec2(1.f / 6.f), Vec2(5.f / 6.f)}};
  Build("Window").With<SpriteRenderer>({.sprite = Sprite::FromTexture(page)}).Scale(10.f).Spawn();
  Capture();

  EXPECT_THAT(At(0.f, 0.f), LooksLike(kWhite));
  EXPECT_THAT(At(2.2f, -1.f), LooksLike(kGreen));
  // The backdrop's pieces beside, above and below the window keep its colours and their gradient.
  EXPECT_THAT(At(-2.5f, 1.5f), LooksLike(Color{0.f, 0.f, 0.65f}));
  EXPECT_THAT(At(2.5f, -1.5f), LooksLike(Color{0.35f, 0.f, 0.f}));
  EXPECT_THAT(At(-4.f, 3.f), LooksLike(Color{0.f, 0.f, 0.8f}));
  EXPECT_THAT(At(4.f, -3.f), LooksLike(Color{0.2f, 0.f, 0.f}));
  // The backdrop but for the window's middle, the square that sticks out, and the window.
  EXPECT_NEAR(LastDrawStatistics().overdraw, 1.f - 0.16f + 0.01f + 0.36f, 0.002f);
}

TEST_F(DrawingTest, PicturesFarApartInOneRunJoinCallsEachOnItsOwn) {
  // Like rows of a list: a card, its lettering, its icon, and the next card, with the icon and the next card in one
  // run whose bounds together cover the lettering.
  const Sprite green = Sprite::FromPixels(Pixels::Filled({100, 100}, kGreen));
  const auto picture = [&](float x, float y, int order) {
    Build("Picture").At(x, y).With<SpriteRenderer>({.sprite = green, .order = order}).Spawn();
  };
  picture(0.f, 2.f, 0);
  // Lettering lets the card show through round its letters.
  Block(kRed.WithAlpha(0.99f), {}, 1).At(0.f, 2.f).Spawn();
  picture(-3.f, 3.f, 2);
  picture(0.f, -2.f, 2);
  // Squeezed to a line, a picture paints nothing and costs no call.
  Build("Flat")
      .With<SpriteRenderer>({.sprite = Sprite::FromPixels(Pixels::Filled({10, 10}, kBlue)), .order = 3})
      .Scale(0.f, 4.f)
      .Spawn();
  Capture();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 2);
  EXPECT_THAT(At(0.f, 2.f), LooksLike(kRed));
  EXPECT_THAT(At(-3.f, 3.f), LooksLike(kGreen));
  EXPECT_THAT(At(0.f, -2.f), LooksLike(kGreen));

  // A picture that does overlap the lettering still goes over it.
  picture(0.3f, 2.f, 4);
  Capture();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 3);
  EXPECT_THAT(At(0.f, 2.f), LooksLike(kGreen));
}

TEST_F(DrawingTest, KeepsPicturesUprightThroughMirrorsTilesAndRenderTextures) {
  Pixels corner = Pixels::Filled({200, 200}, kBlue);
  for (int i = 0; i < 100 * 100; ++i) corner.At(i % 100, i / 100) = Pixel::From(kRed);
  const Sprite redTopLeft = Sprite::FromPixels(corner);
  Build("Mirrored").At(-3.f, 3.f).Scale(-1.f, 1.f).With<SpriteRenderer>({.sprite = redTopLeft}).Spawn();
  Build("Tiled")
      .At(0.f, -3.f)
      .With<SpriteRenderer>({.sprite = redTopLeft, .size = {10.f, 0.f}, .mode = DrawMode::Tiled})
      .Edit<SpriteRenderer>([](SpriteRenderer& tiled) {
        tiled.SetScroll({0.5f, 0.f});
      })
      .Spawn();
  const Builder studio = Build("Studio").At(100.f, 0.f).With<SpriteRenderer>({.sprite = redTopLeft});
  studio.With<Camera>({.size = 2.f, .textureSize = {400, 400}}).Spawn();
  Build("Preview").At(3.f, 3.f).With<SpriteRenderer>({.sprite = studio.Get<Camera>()->Picture()}).Spawn();
  Camera::Main()->SetBackground(kGreen);
  Capture();

  EXPECT_THAT(At(-2.5f, 3.5f), LooksLike(kRed));
  EXPECT_THAT(At(-3.5f, 3.5f), LooksLike(kBlue));
  for (int tile = 0; tile < 5; ++tile) {
    EXPECT_THAT(At(-4.5f + 2.f * tile, -2.5f), LooksLike(kBlue));
    EXPECT_THAT(At(-3.5f + 2.f * tile, -2.5f), LooksLike(kRed));
  }
  EXPECT_THAT(At(2.5f, 3.5f), LooksLike(kRed));
  EXPECT_THAT(At(2.5f, 2.5f), LooksLike(kBlue));
  EXPECT_THAT(At(1.5f, 3.f), LooksLike(kGreen)) << "A camera's texture is transparent where it saw nothing.";
}

TEST_F(DrawingTest, ClipsFadesAndMasksOnlyWhatBelongsToAPanel) {
  const auto discMask = [](Vec2 centre, bool inverse) {
    return [=](DrawList& list) {
      list.ClipTo(Rect::Around(centre, Vec2(4.f)));
      list.BeginMask();
      DrawSprite(list, Sprite::Disc(), {}, {.area = Rect::Around(centre, Vec2(4.f))}, {});
      list.EndMask(inverse);
    };
  };
  PanelThat(discMask({-3.f, 3.f}, false)).Child(Block(kRed).Scale(10.f)).Spawn();
  PanelThat(discMask({3.f, 3.f}, true)).Child(Block(kGreen).Scale(10.f)).Spawn();
  PanelThat([](DrawList& list) {
    list.ClipTo({{-5.f, -5.f}, {0.f, 0.f}});
    list.Fade(0.5f);
  })
      .Children({Block(kBlue).Scale(10.f), Block(kWhite, "Ui").At(3.f, -3.f)})
      .Spawn();
  Capture();

  EXPECT_THAT(At(-3.f, 3.f), LooksLike(kRed));
  EXPECT_THAT(At(-4.8f, 4.8f), LooksLike(kBlack));
  EXPECT_THAT(At(3.f, 3.f), LooksLike(kBlack));
  EXPECT_THAT(At(4.8f, 4.8f), LooksLike(kGreen));
  EXPECT_THAT(At(-0.05f, -0.05f), LooksLike(Color{0.f, 0.f, 0.5f}));
  EXPECT_THAT(At(0.05f, -0.05f), LooksLike(kBlack));
  EXPECT_THAT(At(3.f, -3.f), LooksLike(kWhite));
}

TEST_F(DrawingTest, AFadingPanelShowsItsOwnLayersThroughOneAnother) {
  // A blue backdrop, and over it a half faded window: a red panel with a green card on it. Leaving out the panel under
  // the card's opaque middle alone would draw a line round that middle for as long as the window fades.
  Block(kBlue).Scale(10.f).Spawn();
  PanelThat([](DrawList& list) { list.Fade(0.5f); })
      .Children({Block(kRed).Scale(6.f), Block(kGreen).Scale(2.f)})
      .Spawn();
  Capture();

  EXPECT_THAT(At(0.f, 0.f), LooksLike(Color{0.25f, 0.5f, 0.25f}));
  EXPECT_THAT(At(2.f, 0.f), LooksLike(Color{0.5f, 0.f, 0.5f}));
  // The panel and the card; the backdrop is the colour that the view is cleared to.
  EXPECT_NEAR(LastDrawStatistics().overdraw, 0.36f + 0.04f, 0.002f);
}

TEST_F(DrawingTest, LeavesOutAPictureThatTwoOpaqueOnesHideBetweenThem) {
  // Neither block alone covers the picture, and they are of different heights, so they stay two.
  Build("Picture")
      .With<SpriteRenderer>({.sprite = Sprite::FromPixels(Pixels::Filled({40, 20}, kBlue))})
      .Scale(10.f)
      .Spawn();
  Block(kRed).At(-1.f, 0.f).Scale(2.2f, 2.4f).Spawn();
  Block(kGreen).At(1.f, 0.f).Scale(2.2f, 2.2f).Spawn();
  Capture();

  EXPECT_THAT(At(-1.f, 0.f), LooksLike(kRed));
  EXPECT_THAT(At(1.5f, 0.f), LooksLike(kGreen));
  // Where the green block lies over the red one, the red is cut away as well.
  EXPECT_NEAR(LastDrawStatistics().overdraw, (2.2f * 2.4f + 2.2f * 2.2f - 0.2f * 2.2f) / 100.f, 0.001f);
}

TEST_F(DrawingTest, APictureInsideAMaskHidesWhatIsBehindItOnlyWhereTheMaskLetsItShow) {
  // Like a panel of a comic: a backdrop, and a large red block seen through a square mask in the middle.
  Build("Backdrop")
      .With<SpriteRenderer>({.sprite = Sprite::FromPixels(Pixels::Filled({10, 10}, kBlue))})
      .Scale(100.f)
      .Spawn();
  PanelThat([](DrawList& list) {
    list.BeginMask();
    DrawSprite(list, Sprite::Square(), {}, {.area = Rect::Around({1.f, 0.f}, Vec2(4.f))}, {});
    list.EndMask();
  })
      .Child(Block(kRed).Scale(8.f))
      .Spawn();
  Capture();

  EXPECT_THAT(At(1.f, 0.f), LooksLike(kRed));
  EXPECT_THAT(At(-2.f, 0.f), LooksLike(kBlue));
  EXPECT_THAT(At(3.5f, 0.f), LooksLike(kBlue));
  EXPECT_NEAR(LastDrawStatistics().overdraw, 1.f, 0.002f);
}

TEST_F(DrawingTest, CutsAPictureThatReachesFarPastTheViewDownToItAndShowsTheSame) {
  // Thirty columns, each a shade of red, laid a unit apart from 8 units left of the view's centre: the view shows ten.
  constexpr int kColumns = 30;
  Pixels columns = Pixels::Filled({kColumns, 1}, kBlack);
  for (int x = 0; x < kColumns; ++x) columns.At(x, 0) = Pixel::From(Color{x / (kColumns - 1.f), 0.f, 0.f});
  Build("Band")
      .At(7.f, 0.f)
      .Scale(100.f, 400.f)
      .With<SpriteRenderer>({.sprite = Sprite::FromPixels(std::move(columns))})
      .Spawn();
  Capture();
  for (const int column : {3, 12}) {
    EXPECT_THAT(At(column - 7.5f, 0.f), LooksLike(Color{column / (kColumns - 1.f), 0.f, 0.f}));
  }

  DrawList list;
  Camera::Main()->Gather(list);
  PaintPlan().Make(list);
  for (const Quad& quad : list.Quads()) EXPECT_TRUE(Encloses(list.View(), BoundsOf(quad)));
}

TEST_F(DrawingTest, MixesAHazeIntoTheBandsOfSkyBelowIt) {
  // A sky of two bands, each a gradient, and a haze over where they meet that fades out upwards from a strong red.
  const auto band = [](float y, Color top, Color bottom, int order) {
    Build("Band")
        .At(0.f, y)
        .Scale(10.f, 5.f)
        .With<SpriteRenderer>({.sprite = Sprite::Square(), .order = order, .gradient = VerticalGradient{top, bottom}})
        .Spawn();
  };
  band(2.5f, kBlue, kWhite, 0);
  band(-2.5f, kGreen, kBlack, 0);
  Build("Haze")
      .Scale(10.f, 4.f)
      .With<SpriteRenderer>(
          {.sprite = Sprite::Square(), .order = 1, .gradient = VerticalGradient{kClear, kRed.WithAlpha(0.8f)}})
      .Spawn();
  Capture();

  EXPECT_THAT(At(0.f, 3.f), LooksLike(Color{0.4f, 0.4f, 1.f}));
  EXPECT_THAT(At(2.f, 1.f), LooksLike(Color{0.84f, 0.64f, 0.8f}));
  EXPECT_THAT(At(-2.f, -1.f), LooksLike(Color{0.6f, 0.32f, 0.f}));
  EXPECT_THAT(At(0.f, -3.f), LooksLike(Color{0.f, 0.4f, 0.f}));
  EXPECT_NEAR(LastDrawStatistics().overdraw, 1.f, 0.001f);
}

TEST_F(DrawingTest, MixesAHazeIntoTheBandsPastPicturesThatItMissesAndAllRoundOneThatItCrosses) {
  // The same sky and haze, with a red and a green disc above and below the haze, painted between the bands and the
  // haze, and a small blue one that the haze crosses.
  const auto band = [](float y, Color top, Color bottom) {
    Build("Band")
        .At(0.f, y)
        .Scale(10.f, 5.f)
        .With<SpriteRenderer>({.sprite = Sprite::Square(), .gradient = VerticalGradient{top, bottom}})
        .Spawn();
  };
  band(2.5f, kBlue, kWhite);
  band(-2.5f, kGreen, kBlack);
  const auto disc = [](Vec2 at, float size, Color color) {
    Build("Disc")
        .At(at)
        .Scale(size)
        .With<SpriteRenderer>({.sprite = Sprite::Disc(), .color = color, .order = 1})
        .Spawn();
  };
  disc({-3.f, 3.f}, 2.f, kRed);
  disc({3.f, -3.f}, 2.f, kGreen);
  disc({2.f, 0.f}, 1.f, kBlue);
  Build("Haze")
      .Scale(10.f, 4.f)
      .With<SpriteRenderer>(
          {.sprite = Sprite::Square(), .order = 2, .gradient = VerticalGradient{kClear, kRed.WithAlpha(0.8f)}})
      .Spawn();
  Capture();

  EXPECT_THAT(At(-3.f, 3.f), LooksLike(kRed));
  EXPECT_THAT(At(3.f, -3.f), LooksLike(kGreen));
  EXPECT_THAT(At(2.f, 1.f), LooksLike(Color{0.84f, 0.64f, 0.8f}));
  EXPECT_THAT(At(-2.f, -1.f), LooksLike(Color{0.6f, 0.32f, 0.f}));
  EXPECT_THAT(At(2.f, 0.f), LooksLike(Color{0.4f, 0.f, 0.6f}));
  // Beside the blue disc but within its square, the haze is painted over the sky as before.
  EXPECT_THAT(At(2.45f, 0.45f), LooksLike(Color{0.938f, 0.628f, 0.69f}));
  // The haze is painted only over the blue disc's square; painted whole, it would cost 0.4 of the view.
  EXPECT_LT(LastDrawStatistics().overdraw, 1.12f);
}

TEST_F(DrawingTest, FoldsAWashWithAHoleIntoAllRoundTheHole) {
  // Like the shade of a lesson round what it points at: a half dim with a round hole in it, over a grey background,
  // a block far away, a block that the hole's bounds cut through, and a turned one that they cut through too.
  Camera::Main()->SetBackground(Color{0.5f, 0.5f, 0.5f});
  Block(kRed).At(-3.f, 3.f).Spawn();
  Block(kBlue).At(0.5f, 0.f).Scale(3.f).Spawn();
  Block(kGreen).At(4.2f, -2.2f).Scale(1.5f).Angle(30.f).Spawn();
  PanelThat([](DrawList& list) {
    list.BeginMask();
    DrawSprite(list, Sprite::Disc(), {}, {.area = Rect::Around({2.f, 0.f}, Vec2(4.f))}, {});
    list.EndMask(true);
  })
      .Child(Block(kBlack.WithAlpha(0.5f)).Scale(12.f))
      .Spawn();
  Capture();

  EXPECT_THAT(At(1.5f, 0.f), LooksLike(kBlue));
  EXPECT_THAT(At(2.5f, 0.5f), LooksLike(Color{0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(At(-0.5f, 0.f), LooksLike(Color{0.f, 0.f, 0.5f}));
  EXPECT_THAT(At(4.2f, -2.2f), LooksLike(Color{0.f, 0.5f, 0.f}));
  EXPECT_THAT(At(-3.f, 3.f), LooksLike(Color{0.5f, 0.f, 0.f}));
  EXPECT_THAT(At(0.3f, 1.8f), LooksLike(Color{0.25f, 0.25f, 0.25f}));
  EXPECT_THAT(At(-4.f, -4.f), LooksLike(Color{0.25f, 0.25f, 0.25f}));
  // The wash is painted only over the hole and the turned block, and so is the background there; the blocks are
  // painted once each. Over the whole view, the wash alone would cost 1.
  EXPECT_LT(LastDrawStatistics().overdraw, 0.7f);
}

TEST_F(DrawingTest, DrawsSectorsLinesAndOutlinedLetters) {
  PanelThat([](DrawList& list) {
    DrawSpriteSector(list, Sprite::Square(), {}, Rect::Around({-3.f, 3.f}, Vec2(4.f)), 90.f, -270.f, {.color = kRed});
  })
      .Child(Build("Nothing"))
      .Spawn();
  Build("Line")
      .With<LineRenderer>({.points = {{-4.f, -1.f}, {-4.f, -4.f}, {-4.f, -4.f}, {-1.f, -4.f}},
                           .style = {.width = 1.f, .color = kGreen}})
      .Spawn();
  Build("Text")
      .At(3.f, 0.f)
      .With<WorldText>({.text = "I", .style = {.size = 6.f, .outline = 0.15f, .outlineColor = kBlue}})
      .Spawn();
  Capture();

  for (const Vec2 swept : {Vec2(-1.2f, 4.8f), Vec2(-1.2f, 1.2f), Vec2(-4.8f, 1.2f)})
    EXPECT_THAT(At(swept.x, swept.y), LooksLike(kRed));
  EXPECT_THAT(At(-3.2f, 3.2f), LooksLike(kBlack));
  EXPECT_THAT(At(-4.f, -2.f), LooksLike(kGreen));
  EXPECT_THAT(At(-0.8f, -4.f), LooksLike(kGreen));
  EXPECT_THAT(At(-2.f, -3.f), LooksLike(kBlack));
  EXPECT_THAT(At(3.f, 0.f), LooksLike(kWhite));
  EXPECT_THAT(At(3.f, 2.6f), LooksLike(kBlue));
  EXPECT_THAT(At(3.f, -2.6f), LooksLike(kBlue));
  EXPECT_THAT(At(3.f, 3.4f), LooksLike(kBlack));
}

TEST_F(DrawingTest, WorksOutTheFieldsOfLettersOnlyOnceTheyAreSeen) {
  Build("Text").With<WorldText>({.text = "I", .style = {.size = 6.f}}).Spawn();
  const Ref<SceneObject> cover = Block(kRed, "Ui").Scale(10.f).Spawn();
  const auto lettering = [] {
    DrawList list;
    Camera::Main()->Gather(list);
    for (const DrawList::Run& run : list.Runs()) {
      if (run.texture->kind == Texture::Kind::DistanceField) return run.texture;
    }
    return static_cast<const Texture*>(nullptr);
  };
  Capture();
  // Once the camera has seen the cover, what lies behind it is not even gathered.
  EXPECT_EQ(lettering(), nullptr);
  EXPECT_FALSE(Service<GlyphAtlas>().AllWorkedOut());

  cover->Destroy();
  RunFrames();
  Capture();
  EXPECT_TRUE(Service<GlyphAtlas>().AllWorkedOut());
  EXPECT_TRUE(lettering()->pieces.empty());
  EXPECT_THAT(At(0.f, 0.f), LooksLike(kWhite));
  EXPECT_THAT(At(-2.f, 0.f), LooksLike(kBlack));
}

TEST_F(DrawingTest, KeepsLetteringOnTheRowsItUsesAndWritesItAllAgainAsItGrows) {
  const auto fieldBytes = [] {
    return Service<Gpu>().Textures().Bytes() - sizeof(Pixel);  // Less the plain white.
  };
  Build("Text").With<WorldText>({.text = "I", .style = {.size = 6.f}}).Spawn();
  Capture();
  const std::size_t few = fieldBytes();
  EXPECT_LE(few, std::size_t{2048} * 128 * sizeof(std::uint16_t));

  // Small and out of the way, but with enough different letters to need several shelves of the page.
  Build("More")
      .At(0.f, -4.5f)
      .With<WorldText>(
          {.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789", .style = {.size = 0.1f}})
      .Spawn();
  RunFrames();
  Capture();
  EXPECT_GT(fieldBytes(), few);
  EXPECT_TRUE(Service<GlyphAtlas>().AllWorkedOut());
  EXPECT_THAT(At(0.f, 0.f), LooksLike(kWhite));
  EXPECT_THAT(At(0.f, 1.5f), LooksLike(kWhite));
  EXPECT_THAT(At(-2.f, 0.f), LooksLike(kBlack));
}

TEST_F(DrawingTest, LoadsAnAtlasWhenItIsDrawnAndKeepsItThroughOneSceneThatDoesNot) {
  SceneLoader& scenes = Service<SceneLoader>();
  const Sprite baked = Sprite::AllIn("").at(0);
  const int withSprite = scenes.Register(
      {"Full", [&](Scene& scene) { scene.Add(Build("Sprite").With<SpriteRenderer>({.sprite = baked})); }});
  const int empty = scenes.Register({"Empty", [](Scene&) {}});
  const auto bytesIn = [&](int scene) {
    scenes.Load(scene);
    RunFrames();
    Capture();
    return LastDrawStatistics().textureBytes;
  };
  scenes.Load(withSprite);
  RunFrames();
  EXPECT_EQ(FindService<Gpu>(), nullptr);

  Capture();
  const std::size_t page = LastDrawStatistics().textureBytes;
  EXPECT_GT(page, 0u);
  EXPECT_EQ(bytesIn(empty), page);
  EXPECT_EQ(bytesIn(withSprite), page);
  EXPECT_EQ(bytesIn(empty), page);
  EXPECT_EQ(bytesIn(empty), 0u);
  EXPECT_EQ(bytesIn(withSprite), page);
}

TEST_F(DrawingTest, KeepsAPageSeenOnlyShrunkAtAQuarterAndReadsItInFullWhenItIsShownLarger) {
  const Sprite baked = Sprite::AllIn("").at(0);
  Build("Sprite").With<SpriteRenderer>({.sprite = baked}).Spawn();
  const auto bytesSeenFrom = [](float cameraSize) {
    Camera::Main()->SetOrthographicSize(cameraSize);
    RunFrames();
    CaptureScreen();
    return LastDrawStatistics().textureBytes;
  };
  const std::size_t far = bytesSeenFrom(500.f);
  const std::size_t near = bytesSeenFrom(0.01f);
  // As the baked blocks wherever the card samples them, and else as pixels.
  const glm::ivec2 size = baked.GetData().texture->size;
  const auto bytesAt = [&, blocks = CardSamplesBlocks()](int level) {
    const glm::ivec2 kept = AtlasLevelSize(size, level);
    return blocks ? BlockBytesFor(kept) : sizeof(Pixel) * kept.x * kept.y;
  };
  EXPECT_EQ(far, bytesAt(2));
  EXPECT_EQ(near, bytesAt(0));
  // Shown small once more, it stays as it is rather than being read again.
  EXPECT_EQ(bytesSeenFrom(500.f), near);

  EXPECT_EQ(TextureCache::LevelFor(0.5f), 0);
  EXPECT_EQ(TextureCache::LevelFor(1.99f), 0);
  EXPECT_EQ(TextureCache::LevelFor(2.f), 1);
  EXPECT_EQ(TextureCache::LevelFor(3.9f), 1);
  EXPECT_EQ(TextureCache::LevelFor(4.f), 2);
  // As a piece of a picture measures it, where the whole measured 4.
  EXPECT_EQ(TextureCache::LevelFor(3.99999f), 2);
  EXPECT_EQ(TextureCache::LevelFor(1e9f), 2);
}

TEST_F(DrawingTest, ShowsAPictureShrunkAsTheMeanOfItsPixels) {
  // Stripes a pixel wide, with a column left over, at a quarter of their size.
  Pixels stripes = Pixels::Filled({81, 80}, kBlack);
  for (int y = 0; y < stripes.size.y; ++y) {
    for (int x = 0; x < stripes.size.x; x += 2) stripes.At(x, y) = Pixel::From(kWhite);
  }
  Build("Stripes").With<SpriteRenderer>({.sprite = Sprite::FromPixels(stripes), .size = {2.f, 2.f}}).Spawn();
  RunFrames();
  Capture();
  for (const float x : {-0.5f, 0.f, 0.5f}) EXPECT_THAT(At(x, 0.f), LooksLike(Color{0.5f, 0.5f, 0.5f})) << x;
}

TEST_F(DrawingTest, DrawsAPictureTurnedAsTheFanRoundItsOutlineThatShowsWhatItsSquareDid) {
  // An orange disc with a soft rim on a page of its own, listed as a square, with an octagon that cuts a quarter of
  // each side off its corners, and with a fan round its middle that cuts a notch a fifth deep into two sides. Shown
  // turned, and coloured plainly or by height.
  const TemporaryFolder folder;
  Pixels disc = Pixels::Filled({64, 64}, kClear);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float fromCentre = glm::length(Vec2(x, y) + 0.5f - 32.f);
      disc.At(x, y) = Pixel::From(Color::Hex(0xff8000).WithAlpha(glm::clamp(16.f - fromCentre, 0.f, 1.f)));
    }
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(disc.data.data());
  std::ofstream(folder.Path() / "disc.zst", std::ios::binary)
      << bake::PackedPage({disc.size, {bytes, bytes + disc.data.size() * sizeof(Pixel)}}, kAtlasLevels);
  const std::string sprite = "0\t0\t0\t64\t64\t64\t64\t0\t0\t64\t64\t32\t32\t0\t0\t0\t0\t10\t0";
  const std::string octagon = "8\t.25\t0\t.75\t0\t1\t.25\t1\t.75\t.75\t1\t.25\t1\t0\t.75\t0\t.25";
  const std::string star = "10\t.5\t.5\t.5\t0\t1\t0\t.8\t.5\t1\t1\t.5\t1\t0\t1\t.2\t.5\t0\t0\t.5\t0";
  std::ofstream(folder.Path() / "index.tsv") << fmt::format(
      "page\tatlas\tdisc.zst\t64\t64\t0\nsprite\tSquare\t{0}\t0\nsprite\tOctagon\t{0}\t{1}\nsprite\tStar\t{0}\t{2}\n",
      sprite, octagon, star);
  ProvideService<Resources>(folder.Path());

  for (const std::optional<VerticalGradient> gradient :
       {std::optional<VerticalGradient>(), std::optional(VerticalGradient{kWhite, kBlue})}) {
    SCOPED_TRACE(gradient.has_value());
    const auto drawn = [&](std::string_view path) {
      const Ref<SceneObject> picture =
          Build("Picture").With<SpriteRenderer>({.sprite = path, .gradient = gradient}).Angle(30.f).Spawn();
      RunFrames();
      Capture();
      picture->Destroy();
      return std::pair(m_Picture, LastDrawStatistics().overdraw);
    };
    const auto [square, squareOverdraw] = drawn("Square");
    // The square covers 0.41 of the view; the octagon 7/8 of that, the star 4/5.
    for (const auto& [path, share] : {std::pair("Octagon", 7.f / 8.f), std::pair("Star", 4.f / 5.f)}) {
      SCOPED_TRACE(path);
      const auto [fan, fanOverdraw] = drawn(path);
      int worst = 0;
      for (size_t index = 0; index < square.data.size(); ++index) {
        const Pixel one = square.data[index];
        const Pixel other = fan.data[index];
        const glm::ivec4 gap =
            glm::abs(glm::ivec4(one.r, one.g, one.b, one.a) - glm::ivec4(other.r, other.g, other.b, other.a));
        worst = std::max({worst, gap.r, gap.g, gap.b, gap.a});
      }
      // Colours by height are mixed anew at the corners of the fan, which may round them a step the other way.
      EXPECT_LE(worst, gradient ? 1 : 0);
      EXPECT_THAT(At(0.f, 0.f), LooksLike(gradient ? Color{0.5f, 0.25f, 0.f} : Color::Hex(0xff8000)));
      EXPECT_NEAR(squareOverdraw, 0.4096f, 0.001f);
      EXPECT_NEAR(fanOverdraw, 0.4096f * share, 0.001f);
    }
  }
}

TEST_F(DrawingTest, ReadsThePagesOfAPictureSideBySideAndLeavesAMissingOneBlank) {
  const TemporaryFolder folder;
  const auto page = [&](std::string name, const Color& color) {
    auto texture = std::make_shared<Texture>(Texture::Kind::AtlasPage, glm::ivec2(200, 200));
    texture->file = folder.Path() / name;
    if (color.a > 0.f) {
      const Pixels pixels = Pixels::Filled(texture->size, color);
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data.data());
      const bake::Colours colours{pixels.size, {bytes, bytes + pixels.data.size() * sizeof(Pixel)}};
      std::ofstream(texture->file, std::ios::binary) << bake::PackedPage(colours, kAtlasLevels);
    }
    return texture;
  };
  const float places[] = {-3.f, 0.f, 3.f};
  const std::shared_ptr<Texture> pages[] = {page("red", kRed), page("green", kGreen), page("missing", kClear)};
  for (int index = 0; index < 3; ++index) {
    Build("Page").With<SpriteRenderer>({.sprite = Sprite::FromTexture(pages[index])}).At(places[index], 0.f).Spawn();
  }
  const LogCapture log;
  RunFrames();
  Capture();
  EXPECT_THAT(At(-3.f, 0.f), LooksLike(kRed));
  EXPECT_THAT(At(0.f, 0.f), LooksLike(kGreen));
  EXPECT_THAT(At(3.f, 0.f), LooksLike(kBlack));
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("missing")));
}

TEST_F(DrawingTest, PaintsAPageThatKeepsColourApartFromAlphaAsItWasBaked) {
  // A soft beam fading out to the right and towards its lower edge, drawn a texel to a pixel over black.
  const TemporaryFolder folder;
  auto texture = std::make_shared<Texture>(Texture::Kind::AtlasPage, glm::ivec2(100, 100));
  texture->file = folder.Path() / "beam.zst";
  bake::Colours colours{texture->size, std::vector<std::uint8_t>(100 * 100 * 4)};
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const float alpha = 0.6f * (1.f - x / 100.f) * std::clamp((80 - y) / 16.f, 0.f, 1.f);
      const Pixel pixel = Pixel::From({1.f, 0.9f, 0.5f, alpha});
      std::ranges::copy(std::array{pixel.r, pixel.g, pixel.b, pixel.a}, &colours.bytes[(y * 100 + x) * 4]);
    }
  }
  std::ofstream(texture->file, std::ios::binary) << bake::PackedPage(colours, kAtlasLevels, {.soft = true});
  Build("Beam").With<SpriteRenderer>({.sprite = Sprite::FromTexture(texture), .size = {10.f, 10.f}}).Spawn();
  RunFrames();
  Capture();
  int worst = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const Pixel is = m_Picture.At(x, y);
      const std::uint8_t* was = &colours.bytes[(y * 100 + x) * 4];
      for (const auto& [channel, at] : {std::pair(is.r, 0), {is.g, 1}, {is.b, 2}}) {
        worst = std::max(worst, std::abs(channel - was[at]));
      }
    }
  }
  EXPECT_LE(worst, 4);
}

TEST_F(DrawingTest, ACameraDrivenInFixedStepsIsDrawnMovingEvenly) {
  class Dolly : public Component {
    void FixedUpdate() override {
      Object().Translate({Time::Delta(), 0.f});
      Camera::Main()->SetOrthographicSize(Camera::Main()->OrthographicSize() + Time::Delta());
    }
  };
  Camera::Main()->Object().Add<Dolly>();
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const Rect before = Camera::Main()->DrawnView();
    RunFrames();
    const Rect after = Camera::Main()->DrawnView();
    EXPECT_NEAR(after.Centre().x - before.Centre().x, kFrame, 1e-4f);
    EXPECT_NEAR(after.Height() - before.Height(), 2.f * kFrame, 1e-4f);
  }
}

}  // namespace
}  // namespace driftshot
