#include <gtest/gtest.h>

#include "battle/hazards/ThrowSearch.hpp"

namespace driftshot {
namespace {

TEST(ThrowSearchTest, FindsTheLeastPowerThatTouchesAnyTarget) {
  // On level ground a throw at 45 degrees goes as far as its power squared over gravity.
  const std::array targets{ThrowTarget{{20.f, 0.f}, 0.15f}, ThrowTarget{{10.f, 0.f}, 0.15f}};
  EXPECT_NEAR(FindThrowPower(Vec2(0.f), DirectionAt(45.f), targets), 9.8f, 0.15f);
}

TEST(ThrowSearchTest, ComesAsCloseAsItCanToATargetOutOfReach) {
  const std::array targets{ThrowTarget{{45.f, 0.f}, 0.15f}};
  EXPECT_NEAR(FindThrowPower(Vec2(0.f), DirectionAt(45.f), targets), 19.9f, 0.01f);
}

}  // namespace

}  // namespace driftshot
