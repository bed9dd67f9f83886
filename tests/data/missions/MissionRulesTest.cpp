/*
 * Runs tables of cases through the mission rules, which get everything they need as arguments, so
 * the dates and the match below decide the results alone. Dates are written as text and parsed on
 * the way in. Each table row carries its expected value, and the input is printed with a failure
 * to show which row broke.
 */
#include "data/missions/MissionRules.hpp"

#include <gtest/gtest.h>

#include "data/missions/MatchFinishRequest.hpp"

namespace driftshot {
namespace {

using enum TimeScope;

// value() throws on a text that cannot be parsed, so a mistyped row fails at once.
DateTime At(const char* text) { return ParseDateTime(text).value(); }

TEST(MissionRules, DeadlinesAreTheEndOfTheDayOfSaturdayAndOfNextMonthsSixth) {
  // The 14th is a Saturday and ends its own week. The 15th, a Sunday, is also its own deadline and
  // does not run on to the Saturday after it.
  const std::tuple<TimeScope, const char*, const char*> cases[] = {
      {Daily, "2026-03-09 00:00:00", "2026-03-09 23:59:59"},
      {Weekly, "2026-03-09 10:00:00", "2026-03-14 23:59:59"},  // a Monday
      {Weekly, "2026-03-14 10:00:00", "2026-03-14 23:59:59"},
      {Weekly, "2026-03-15 10:00:00", "2026-03-15 23:59:59"},
      {Monthly, "2026-12-31 10:00:00", "2027-01-06 23:59:59"},
  };
  for (const auto& [scope, now, deadline] : cases) {
    // The texts stop at whole seconds, so what the deadline has beyond 23:59:59 is added here.
    EXPECT_EQ(MissionDeadline(scope, At(now)), At(deadline) + TimeSpan(999)) << now;
  }
}

TEST(MissionRules, DaysAndWeeksCountFromThePreviousStartAndMonthsByTheCalendar) {
  const DateTime previous = At("2026-01-31 10:00:00");
  // A day is a full 24 hours from 10:00:00, while a month turns at midnight on the first, here
  // after only 14 hours. January 2027 has the same month number as the start, so the year must
  // count too. A time before the start has passed nothing.
  const std::tuple<TimeScope, const char*, bool> cases[] = {
      {Daily, "2026-02-01 09:59:59", false},  {Daily, "2026-02-01 10:00:00", true},
      {Daily, "2026-01-20 10:00:00", false},  {Weekly, "2026-02-07 09:59:59", false},
      {Weekly, "2026-02-07 10:00:00", true},  {Monthly, "2026-01-31 23:59:59", false},
      {Monthly, "2026-02-01 00:00:00", true}, {Monthly, "2027-01-31 10:00:00", true},
  };
  for (const auto& [scope, now, passed] : cases) EXPECT_EQ(HasPeriodPassed(scope, previous, At(now)), passed) << now;
}

TEST(MissionRules, EachKindOfMissionCountsItsOwnPartOfAMatch) {
  const MatchFinishRequest match{.Won = true,
                                 .DamageDealt = 7.5f,
                                 .CrewMemberLose = 2,
                                 .Headshots = 4,
                                 .EnemyCrewMemberEliminates = 3,
                                 .SharkHits = 5,
                                 .SeagullHits = 6,
                                 .DestroyedEnemyRaftPieces = 8,
                                 .DestroyedOwnRaftPieces = 1,
                                 .BarrelsUseAgainstEnemy = 10,
                                 .BoostersUsage = {{"ROCKET", 20, 11}, {"LURE", 30, 12}}};
  // The counts in the match all differ, so reading the wrong one shows. Sums are 8 + 1 = 9 raft
  // pieces, 20 + 30 = 50 boosters used and 11 + 12 = 23 booster hits. The 99 passed beside the
  // match is what AccumulateXSC returns. Unknown types, absent boosters and names in the wrong
  // case give 0.
  const std::pair<const char*, float> cases[] = {
      {"WinXBattles", 1},         {"SinkXEnemyRafts", 0},
      {"DealXDamage", 7.5f},      {"LoseXCrewMember", 2},
      {"EliminateXEnemies", 3},   {"HitXHeadshots", 4},
      {"HitXSharks", 5},          {"HitXSeagulls", 6},
      {"DestroyXRaftPieces", 9},  {"UseXExplosiveBarrels", 10},
      {"UseXBoosters", 50},       {"HitXBoosters", 23},
      {"UseXBooster_ROCKET", 20}, {"HitXBooster_LURE", 12},
      {"HitXBooster_GLOVE", 0},   {"AccumulateXSC", 99},
      {"AccumulateXHC", 0},       {"Nonsense", 0},
      {"winxbattles", 0},
  };
  for (const auto& [type, progress] : cases) EXPECT_EQ(MissionProgress(type, match, 99), progress) << type;
}

}  // namespace
}  // namespace driftshot
