/*
 * Drives missions through the game's services and restarts in between, so that what is checked has
 * been through the store. Progress goes in by mission type and rewards are claimed by mission id.
 * Restarts that move the clock show which missions are renewed and which are kept. The last test
 * uses a manager of its own and looks only at how the hits of a match are tallied.
 */
#include "data/missions/MissionsManager.hpp"

#include "data/player/HighlighterManager.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

using namespace std::chrono_literals;
using enum TimeScope;

class MissionsManagerTest : public GameDataTest {
 protected:
  static MissionsManager& Missions() { return MissionsManager::Instance(); }

  // Adds the full Amount to each mission, which completes it whatever it had achieved before, and
  // then claims it.
  static void FinishAndClaim(TimeScope scope) {
    for (const auto& mission : Missions().ReturnMissions(scope)) {
      Services().UpdateMission(mission->Type, mission->Amount);
      Services().ClaimMissionReward(mission->Id);
    }
  }

  static bool ShowsBadge() {
    // Called for its effect on the badge, which is read only afterwards; the result is not used.
    Missions().HasRewardWaitingCheck(AllTime);
    return HighlighterManager::Instance().Check("Missions_Daily", BadgeTag::None);
  }
};

TEST_F(MissionsManagerTest, ClaimsAndTheBoxForFinishingThemAllSurviveARestart) {
  EXPECT_FALSE(ShowsBadge());
  FinishAndClaim(Daily);
  Restart();
  EXPECT_GT(Player().SC() + Player().HC(), 0);
  // With every mission claimed, the unopened box alone keeps the badge lit.
  EXPECT_TRUE(ShowsBadge());

  Services().OpenMissionsLootBox(Daily);
  Restart();
  EXPECT_TRUE(Missions().ReturnIsLootBoxGranted(Daily));
  EXPECT_FALSE(ShowsBadge());
}

TEST_F(MissionsManagerTest, MatchesAndLootBoxesCountTowardsMissions) {
  // The types are set by hand so that the test does not depend on which missions were dealt.
  Missions().ReturnMissionArray()[0]->Type = "HitXSharks";
  Missions().ReturnMissionArray()[1]->Type = "OpenXLootboxes";
  FinishMatch({.SharkHits = 2});
  Services().OpenLootBox();
  Restart();
  EXPECT_EQ(Missions().ReturnMissionArray()[0]->Achieved, 2.f);
  EXPECT_EQ(Missions().ReturnMissionArray()[1]->Achieved, 1.f);
}

TEST_F(MissionsManagerTest, ANewDayShowsFreshDailyMissionsAndTrueCountdownsAtOnce) {
  FinishAndClaim(Weekly);
  // Four steps of 25 hours each pass a daily period but come to 100 hours in all, short of the 168
  // of a week. The weekly missions must therefore stay finished throughout.
  for (int day = 0; day < 4; ++day) {
    FinishAndClaim(Daily);
    Services().OpenMissionsLootBox(Daily);
    Restart(25h);
    EXPECT_EQ(Missions().ReturnAchievedAmount(Daily), 0);
    EXPECT_FALSE(Missions().ReturnIsLootBoxGranted(Daily));
    EXPECT_EQ(Missions().ReturnAchievedAmount(Weekly), kMissionsPerScope);
    const DateTime end = WallClock::Now() + Missions().ReturnMissionRemainingTime(Daily);
    EXPECT_THAT(FormatDateTime(end), testing::EndsWith("23:59:59"));
  }
}

// 48 hours would be enough to renew the daily missions if the last start could be read. As it
// cannot, they stay complete.
TEST_F(MissionsManagerTest, AnUnreadableTimeOfLastStartResetsNothing) {
  FinishAndClaim(Daily);
  Services().api().GetMissions()->LastTimeLoaded = "9/3/26";
  Services().UpdateMissions();
  Restart(48h);
  EXPECT_TRUE(Missions().AreMissionsComplete(Daily));
}

TEST(MatchTally, ARoundCountsOneHitAndABoostersFirst) {
  MissionsManager tally;
  tally.BoosterUse("ROCKET");
  tally.BoosterUse("ROCKET");
  tally.Hit(true, "TENNISBALL");
  tally.Hit(false, "ROCKET");
  // One finish counts one hit, and the booster's goes first although the ball hit earlier: ROCKET
  // has two uses and one hit, and WeaponHit is still 0. After two more finishes the ball has been
  // counted once and not again.
  tally.OnRoundFinish();
  EXPECT_THAT(tally.ReturnMatchData().BoostersUsage, testing::ElementsAre(testing::FieldsAre("ROCKET", 2, 1)));
  EXPECT_EQ(tally.ReturnMatchData().WeaponHit, 0);
  tally.OnRoundFinish();
  tally.OnRoundFinish();
  EXPECT_EQ(tally.ReturnMatchData().WeaponHit, 1);
}

}  // namespace
}  // namespace driftshot
