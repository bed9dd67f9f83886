/*
 * Checks the aiming state without a scene: pull length decides canFire, and vertical drag sets
 * both the arm's pose and the angle.
 */
#include "crew/CrewAim.hpp"

#include <gtest/gtest.h>

namespace driftshot {
namespace {

TEST(CrewAim, APullArmsTheShotOnceItIsLongEnoughAndSaysSoOnlyWhenThatChanges) {
  CrewAim aim;
  EXPECT_FALSE(aim.ArmFor(kArmingDrag / 2.f));
  EXPECT_TRUE(aim.ArmFor(kArmingDrag));
  EXPECT_TRUE(aim.canFire);
  // ArmFor answers whether canFire changed, not its value, so a longer pull on an armed shot gives
  // false.
  EXPECT_FALSE(aim.ArmFor(kArmingDrag * 3.f));
  EXPECT_TRUE(aim.ArmFor(0.f));
  EXPECT_FALSE(aim.canFire);

  aim.aimState = true;
  aim.ArmFor(kArmingDrag);
  aim.Drop();
  EXPECT_FALSE(aim.aimState || aim.canFire);
}

TEST(CrewAim, TheArmFollowsTheFingerAndPullingDownAimsUp) {
  CrewAim aim;
  EXPECT_EQ(aim.TurnFor(0.f), kLevelPose);
  EXPECT_EQ(aim.angle, 0.f);
  EXPECT_LT(aim.TurnFor(-2.f), kLevelPose);
  EXPECT_GT(aim.angle, 0.f);
  EXPECT_GT(aim.TurnFor(2.f), kLevelPose);
  EXPECT_LT(aim.angle, 0.f);
}

}  // namespace
}  // namespace driftshot
