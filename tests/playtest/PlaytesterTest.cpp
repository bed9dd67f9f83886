/*
 * Checks that a scripted tap outside the screen, given in world units or percent, throws a failure
 * naming the place, while the middle is accepted.
 */
#include <gmock/gmock.h>

#include "playtest/Playtester.hpp"

namespace driftshot {
namespace {

TEST(PlaytesterTest, ATapFailsWhereNoFingerCouldComeDown) {
  Playtester tester;
  tester.Run("skip-to MainMenu");
  for (const char* place : {"world:30,0", "50%,120%", "-1%,50%"}) {
    EXPECT_THAT([&] { tester.Run(fmt::format("tap {}", place)); },
                testing::ThrowsMessage<PlaytestFailure>(testing::HasSubstr(place + std::string(" is off the screen"))));
  }
  EXPECT_NO_THROW(tester.Run("tap 50%,50%"));
}

}  // namespace
}  // namespace driftshot
