#include "engine/render/Drawing.hpp"
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using InterfacePictureTest = InterfaceTest;

TEST_F(InterfacePictureTest, FillsMasksAndFadesShowWhatTheyShould) {
  Show(Ui("Bar", BottomLeft().Size(100)).With<Image>({.fill = Fill::FromRight, .fillAmount = 0.25f}));
  Show(Ui("Clock", BottomLeft(100).Size(100)).With<Image>({.fill = Fill::Clockwise, .fillAmount = 0.25f}));
  Show(Ui("Cut", BottomLeft(225, 25).Size(50)).With<Mask>().Child(Ui("Sheet", Stretch(-25)).With<Image>()));
  Show(Ui("Hole", BottomLeft(325, 25).Size(50))
           .With<Mask>({.inverse = true})
           .Child(Ui("Sheet", Stretch(-25)).With<Image>()));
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
    EXPECT_NEAR(picture.At(x, picture.size.y - 1 - y).r, brightness, 2) << "at " << x << ", " << y;
  }
}

}  // namespace
}  // namespace driftshot
