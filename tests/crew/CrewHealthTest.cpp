/*
 * Checks the health arithmetic on a bare CrewHealth, with each TakeDueTimedDamage call counting as
 * one turn.
 */
#include "crew/CrewHealth.hpp"

#include <gtest/gtest.h>

namespace driftshot {
namespace {

TEST(CrewHealth, ABlowStopsAtNothingAndHealingAtAFreshMembersHealth) {
  CrewHealth member;
  member.ResetHealth(150.f);
  // The answer is the health before the blow, here 150, not the 110 left.
  EXPECT_EQ(member.TakeHealth(40.f), 150.f);
  EXPECT_EQ(member.health, 110.f);
  member.Heal(25.f);
  // 110 + 25 would be 135, but healing stops at kFullHealth even though maxHealth is 150.
  EXPECT_EQ(member.health, CrewHealth::kFullHealth);
  EXPECT_EQ(member.maxHealth, 150.f);

  EXPECT_EQ(member.TakeHealth(500.f), CrewHealth::kFullHealth);
  EXPECT_EQ(member.health, 0.f);
  EXPECT_FALSE(member.IsAlive());
}

TEST(CrewHealth, TimedDamageStrikesWhenItsTurnsHaveBegun) {
  CrewHealth member;
  member.AddTimedDamage(10.f, 2);
  member.AddTimedDamage(4.f, 1);
  EXPECT_EQ(member.TakeDueTimedDamage(), (std::vector{4.f}));
  EXPECT_EQ(member.TakeDueTimedDamage(), (std::vector{10.f}));
  EXPECT_TRUE(member.m_TimedDamage.empty());
}

}  // namespace
}  // namespace driftshot
