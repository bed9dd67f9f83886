#include "engine/host/Window.hpp"

#include <gtest/gtest.h>

namespace driftshot {
namespace {

TEST(WindowTest, TheSurfaceOverrulesWhatSdlWasToldOfAChangeOfMode) {
  struct Case {
    WindowSize told;
    std::optional<glm::ivec2> surface;
    WindowSize actual;
  };
  const WindowSize desktop{{1920, 1080}, {1920, 1080}};
  const WindowSize windowed{{1600, 900}, {1600, 900}};
  const Case cases[] = {
      // Full screen on a bare X server: the window stays as it was.
      {desktop, glm::ivec2(1600, 900), windowed},
      // A display that did as it was asked, and one whose context draws without EGL.
      {desktop, glm::ivec2(1920, 1080), desktop},
      {desktop, std::nullopt, desktop},
      // Two pixels to a point stay two, whatever the size.
      {{{960, 540}, {1920, 1080}}, glm::ivec2(1600, 900), {{800, 450}, {1600, 900}}},
      // A surface not yet made says nothing.
      {desktop, glm::ivec2(0, 0), desktop},
  };
  for (const Case& sizes : cases) {
    const WindowSize actual = ActualWindowSize(sizes.told, sizes.surface);
    EXPECT_EQ(actual.points, sizes.actual.points);
    EXPECT_EQ(actual.pixels, sizes.actual.pixels);
  }
}

}  // namespace
}  // namespace driftshot
