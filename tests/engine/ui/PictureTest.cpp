/*
 * Builds small interfaces, lets frames run and reads the captured screen back by pixel. The first
 * test compares brightness at chosen points with values worked out from the layout. The second
 * captures a scene live, covers it with a still from the same camera and expects equal colours
 * from a single draw call.
 */
#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using InterfacePictureTest = InterfaceTest;

TEST_F(InterfacePictureTest, FillsMasksAndFadesShowWhatTheyShould) {
  // A quarter filled from the right covers x from 75 to 100, so the probe at 70 is dark and the
  // one at 80 bright.
  Show(Ui("Bar", BottomLeft().Size(100)).With<Image>({.fill = Fill::FromRight, .fillAmount = 0.25f}));
  Show(Ui("Clock", BottomLeft(100).Size(100)).With<Image>({.fill = Fill::Clockwise, .fillAmount = 0.25f}));
  // The sheet spans x 200 to 300 but its mask 225 to 275, so 210 stays dark while 250 is lit.
  Show(Ui("Cut", BottomLeft(225, 25).Size(50)).With<Mask>().Child(Ui("Sheet", Stretch(-25)).With<Image>()));
  Show(Ui("Hole", BottomLeft(325, 25).Size(50))
           .With<Mask>({.inverse = true})
           .Child(Ui("Sheet", Stretch(-25)).With<Image>()));
  // Nested alphas multiply: 0.5 times 0.5 of 255 is about 64.
  Show(Ui("Faded", BottomLeft(400).Size(100))
           .With<CanvasGroup>({.alpha = 0.5f})
           .Child(Ui("Twice").With<Image>().With<CanvasGroup>({.alpha = 0.5f})));
  RunFrames();

  const Pixels picture = CaptureScreen();
  const struct {
    int x, y, brightness;
  } probes[] = {{70, 50, 0},    {80, 50, 255}, {175, 75, 255}, {125, 75, 0},   {175, 25, 0},
                {250, 50, 255}, {210, 50, 0},  {350, 50, 0},   {310, 50, 255}, {450, 50, 64}};
  for (const auto [x, y, brightness] : probes) {
    // Probes count y from the bottom, as the layout does, but picture rows run from the top.
    EXPECT_NEAR(picture.At(x, picture.size.y - 1 - y).r, brightness, 2) << "at " << x << ", " << y;
  }
}

TEST_F(InterfacePictureTest, AStillOfTheScreenShowsItUprightAndHidesAllBelowInOneCall) {
  const Color red = Color::Hex(0xff0000), green = Color::Hex(0x00ff00), blue = Color::Hex(0x0000ff);
  const auto picture = [](Color top, Color bottom) {
    Pixels pixels = Pixels::Filled({8, 8}, bottom);
    // The first 32 pixels are rows 0 to 3, the upper half. Two different halves make an
    // upside-down still show up as swapped colours.
    for (int i = 0; i < 8 * 4; ++i) pixels.At(i % 8, i / 8) = Pixel::From(top);
    return Sprite::FromPixels(pixels);
  };
  Show(Ui("Sky").With<Image>({.color = blue}));
  Show(Ui("Flag", TopLeft(100, -100).Size(400)).With<Image>({.sprite = picture(red, green)}));
  Show(Ui("Sign", BottomRight(-100, 100).Size(300)).With<Image>({.sprite = picture(kWhite, blue)}));
  RunFrames();
  const Pixels live = CaptureScreen();
  ASSERT_EQ(LastDrawStatistics().drawCalls, 2);

  const auto still = StillOfCamera(*Camera::Main(), Screen::Size());
  ASSERT_TRUE(still);
  EXPECT_TRUE(still->opaque);
  Show(Ui("Still").With<Image>({.sprite = Sprite::FromTexture(still)}));
  RunFrames();
  const Pixels shown = CaptureScreen();
  EXPECT_EQ(LastDrawStatistics().drawCalls, 1);
  for (const glm::ivec2 at : {glm::ivec2(300, 200), glm::ivec2(300, 400), glm::ivec2(1670, 800), glm::ivec2(1670, 1000),
                              glm::ivec2(960, 540)}) {
    EXPECT_EQ(shown.At(at.x, at.y), live.At(at.x, at.y)) << "at " << at.x << ", " << at.y;
  }
}

}  // namespace
}  // namespace driftshot
