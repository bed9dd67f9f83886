/*
 * Checks where rectangles end up when the window, camera, parent, children or text change. Trees
 * are built and shown, then either a frame is run or the result is read at once, depending on
 * whether the change should take effect immediately. Expected positions follow from sizes, spacing
 * and padding.
 */
#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiTweens.hpp"
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using LayoutTest = InterfaceTest;
using Sizing = LinearLayout::Sizing;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  // Compares the straight-line distance in two dimensions, so local positions have to be cut down
  // to Vec2 first.
  return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

TEST_F(LayoutTest, CanvasFitsEveryWindowShapeAndStaysOverAMovingCamera) {
  const auto corner = Show(Ui("Corner", TopRight(-10, -20).Size(100)));
  for (const Vec2 window : {Vec2(1024, 768), Vec2(1280, 720), Vec2(3440, 1440)}) {
    Screen::SetSize(window);
    m_Camera->Translate({3.f, 1.f});
    Camera::Main()->SetOrthographicSize(window.x / 100.f);
    RunFrames();
    // The smaller ratio to 1920 by 1080 sets the scale. At 3440 by 1440 that is the height's
    // 1.333, not the width's 1.79, so the corner sits about 13.3 and 26.7 pixels from the edges.
    const float unit = std::min(window.x / 1920.f, window.y / 1080.f);
    EXPECT_THAT(Camera::Main()->WorldToScreen(corner->Position2D()), IsAt(window.x - 10 * unit, window.y - 20 * unit));
  }
}

TEST_F(LayoutTest, RectangleStaysInStepWithItsObjectAndItsParent) {
  Ref<RectTransform> inset, pinned;
  const auto panel = Show(Ui("Panel", Sized(400, 200))
                              .Child(Ui("Inset", Stretch(10, 20, 30, 40)).Into(inset))
                              .Child(Ui("Pinned", Right().Size(50)).Into(pinned)));
  // The insets run left, top, right, bottom: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  EXPECT_THAT(inset->OffsetMin(), IsAt(10, 40));
  EXPECT_THAT(inset->Size(), IsAt(360, 140));

  // The local position counts from the panel's centre and the anchored one from its right edge at
  // 200, so 150 becomes -50. At a width of 600 the edge is at 300 and the object follows to 250,
  // without a frame in between.
  pinned->Object().SetLocalPosition(Vec2(150, 5));
  EXPECT_THAT(pinned->AnchoredPosition(), IsAt(-50, 5));
  panel->Get<RectTransform>()->SetSize({600, 200});
  EXPECT_THAT(Vec2(pinned->Object().LocalPosition()), IsAt(250, 5));

  const Vec2 pixel = PixelOf(inset->Object());
  inset->Object().SetParent(m_Canvas, Keep::WorldPose);
  EXPECT_THAT(PixelOf(inset->Object()), IsAt(pixel.x, pixel.y));
  EXPECT_THAT(inset->Size(), IsAt(560, 140));
}

TEST_F(LayoutTest, RowClosesUpAsChildrenComeAndGo) {
  const auto row = Show(Ui("Row", Centre())
                            .With<HorizontalLayout>({.spacing = 10, .padding = 5})
                            .With<SizeFitter>({.width = true})
                            .Children({Ui("A", Sized(100, 50)), Ui("B", Sized(60, 50)), Ui("C", Sized(40, 50))}));
  RectTransform& rectangle = *row->Get<RectTransform>();
  RunFrames();
  // Padding, children and gaps add up to 5 + 100 + 10 + 60 + 10 + 40 + 5 = 230. C is centred at
  // 115 - 5 - 20 = 90. A hidden child gives up its gap too, leaving 160.
  EXPECT_EQ(rectangle.Size().x, 230);
  EXPECT_THAT(Vec2(row->Child(2)->LocalPosition()), IsAt(90, 0));

  row->Child(1)->SetActive(false);
  RunFrames();
  EXPECT_EQ(rectangle.Size().x, 160);

  row->DestroyChildren();
  Ui("New", Sized(20, 50)).Spawn({row});
  // Rebuilding at once must already ignore the destroyed children: 5 + 20 + 5 = 30.
  RebuildLayout(rectangle);
  EXPECT_EQ(rectangle.Size().x, 30);
}

TEST_F(LayoutTest, BubbleGrowsWithItsTextAndThenWrapsIt) {
  Ref<Label> label;
  const auto bubble =
      Show(Ui("Bubble", Centre())
               .With<VerticalLayout>({.padding = 20, .widths = Sizing::Preferred, .heights = Sizing::Preferred})
               .With<LayoutElement>({.maxWidth = 400})
               .With<SizeFitter>({.width = true, .height = true})
               .Child(Ui("Text").With<Label>({.text = "Ahoy there"}).Into(label)))
          ->Get<RectTransform>();
  RunFrames();
  EXPECT_LT(bubble->Size().x, 400);
  EXPECT_EQ(label->Layout().LineCount(), 1);

  TweenTypedText(label, "Drag back from your sailor, take aim and let go to throw", 1.f);
  RunFor(0.5f);
  // Halfway through, the character count already covers the full text and only the visible part is
  // still growing, so the bubble does not have to grow with each letter.
  EXPECT_NEAR(label->VisibleCharacters(), label->CharacterCount() / 2, 2);
  EXPECT_EQ(bubble->Size().x, 400);
  EXPECT_GT(label->Layout().LineCount(), 2);
  EXPECT_NEAR(bubble->Size().y, label->Layout().Bounds().Height() + 40, 1.f);
}

TEST_F(LayoutTest, GridWrapsToItsWidth) {
  const Builder grid = Ui("Grid", TopLeft().Size(320, 0))
                           .With<GridLayout>({.cellSize = {100, 50}, .spacing = Vec2(10)})
                           .With<SizeFitter>({.height = true});
  // The result of Child can be dropped because the builder keeps referring to the same object.
  for (int i = 0; i < 7; ++i) grid.Child(Ui("Cell"));
  Show(grid);
  RunFrames();
  // Three cells fill the width exactly, 3 * 100 + 2 * 10 = 320, so seven cells need three rows: 3
  // * 50 + 2 * 10 = 170. Child 5 is third in the second row, at 220 + 50 and -(60 + 25) from the
  // top left.
  EXPECT_EQ(grid.Get<RectTransform>()->Size().y, 170);
  EXPECT_THAT(Vec2(grid.Object()->Child(5)->LocalPosition()), IsAt(270, -85));
}

}  // namespace
}  // namespace driftshot
