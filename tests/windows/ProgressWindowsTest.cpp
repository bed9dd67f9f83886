/*
 * Exercises the windows that show a player's progress: missions, daily rewards, settings and
 * profile. Each test opens a window from the main menu, runs enough frames for its animation, and
 * then checks what was paid, what is on screen and what is left after closing. Several checks fall
 * on purpose a frame or two into an animation, so the frame counts are part of what is tested.
 */
#include "core/menus/UIBlur.hpp"
#include "data/Locate.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/profile/MessagePlayerLevelStep.hpp"
#include "home/profile/MessagePlayerProfile.hpp"
#include "home/profile/MessagePlayerProfileCharacter.hpp"
#include "home/settings/HomeScreenSettingsPanelComponent.hpp"
#include "support/GameTest.hpp"
#include "windows/TimeLeft.hpp"
#include "windows/daily/DailyRewardWindow.hpp"
#include "windows/missions/HomeScreenMissionsComponent.hpp"

namespace driftshot {
namespace {

using namespace std::chrono_literals;

class ProgressWindowsTest : public GameTest {
 protected:
  ProgressWindowsTest() {
    RunFrames(2);
    Player().UserVars.AfterTutorialHandsFinished = true;
    SkipTo(Scenes::MainMenu);
  }

  static HomeScreenMenu& Home() { return HomeScreenMenu::Current(); }
  // Adds both currencies, so a reward counts the same whichever of them it is paid in.
  static int Purse() { return Player().SC() + Player().HC(); }
};

TEST(TimeLeftTest, SplitsAWaitAndNeverRunsBelowZero) {
  // Parts of a second are cut off, not rounded: 9900 ms reads as 9s. Below, 167 hours are 6 days
  // of 24 and 23 hours more.
  EXPECT_EQ(TimeLeft(5h + 3min + 9900ms).HoursToSeconds(), "5h:3m:9s");
  EXPECT_EQ(TimeLeft(167h + 59min).DaysToMinutes(), "6d:23h:59m");
  EXPECT_EQ(TimeLeft(24h).DaysToSeconds(), "1d:0h:0m:0s");
  EXPECT_EQ(TimeLeft(-90s).HoursToSeconds(), "0h:0m:0s");
}

TEST_F(ProgressWindowsTest, EachMissionPaysOnceHoweverTheRowsAreRebound) {
  int expected = Purse();
  for (const auto& mission : MissionsManager::Instance().ReturnMissions(TimeScope::Daily)) {
    // Reaching the full amount makes the mission claimable, so the purse should grow by the sum of
    // all daily rewards.
    mission->Achieved = static_cast<float>(mission->Amount);
    expected += mission->Reward.Amount;
  }
  Home().InitialiseHomeScreenMissionsComponent();
  RunFrames(20);

  // A claimed row loses its button, so each tap finds the next one, and none is left after the
  // last.
  for (int claims = 0; claims < kMissionsPerScope; ++claims) Tap("ClaimRewardBtn");
  EXPECT_FALSE(FindObject("ClaimRewardBtn"));
  // Switching scopes binds the rows anew. That must not bring back a button for a mission already
  // paid.
  Tap("WeeklyToggle");
  Tap("DailyToggle");
  EXPECT_FALSE(FindObject("ClaimRewardBtn"));
  EXPECT_EQ(Purse(), expected);

  EXPECT_TRUE(IsTweening("MissionTimer"));
  PressBack();
  RunFrames(20);
  // The countdown's tween has to end with the window and not run on without it.
  EXPECT_FALSE(IsTweening("MissionTimer"));
}

TEST_F(ProgressWindowsTest, TheMissionsAlsoWorkAsAPanel) {
  Templates().MissionsHomeMessage.Instantiate({.parent = Home().Object()});
  HomeScreenMissionsComponent panel(Home());
  panel.InitialiseComponent();
  // The day's countdown has its units, so that its last minutes do not read as seconds.
  EXPECT_THAT(FindObject("MisionsTimeRemainingText")->Get<Label>()->Text(),
              testing::MatchesRegex("[0-9]+h:[0-9]+m:[0-9]+s"));
  EXPECT_TRUE(FindObject("Item3"));
  PressBack();
  EXPECT_FALSE(panel.PanelObj->IsActive());
}

TEST_F(ProgressWindowsTest, AnEmptyCalendarPaysNothingAndCanBeClosed) {
  const int before = Purse();
  Home().TurnDailyBonusToggleOn();
  RunFrames(30);
  EXPECT_FALSE(FindObject("Day"));
  // Asks for a reward directly, past the missing day cells, to show that the window itself copes
  // with an empty calendar.
  FindComponent<DailyRewardWindow>()->OpenReward(false);
  EXPECT_EQ(Purse(), before);

  Tap("ExitButton");
  RunFrames(20);
  EXPECT_FALSE(PopUps().AnyOpen());
}

TEST_F(ProgressWindowsTest, AClaimThatGrantsNothingLeavesAWayOut) {
  Locate::Services().UpdateDailyRewards();
  Home().TurnDailyBonusToggleOn();
  RunFrames(30);
  EXPECT_FALSE(FindObject("ExitButton"));
  // Takes the day's reward behind the window's back, so the tap on its button has nothing left to
  // grant. The exit must appear all the same, or the player would be stuck.
  Locate::Services().UnlockDailyReward(false);
  Tap("ClaimButton");
  EXPECT_TRUE(FindObject("ExitButton"));
}

TEST_F(ProgressWindowsTest, NoWayOutOfTheSettingsLeavesABlurBehind) {
  // Two frames close the panel while it is still opening, thirty once it has settled. Inactive
  // objects are searched too, so a blur that is merely switched off also counts as left behind.
  for (const int framesOpen : {2, 30}) {
    Home().TurnSettingsToggleOn();
    RunFrames(framesOpen);
    Home().TurnHomeScreenTopBarTogglesOff();
    RunFrames(30);
    EXPECT_FALSE(FindComponent<UIBlur>(Inactive::Include)) << framesOpen;
  }
}

TEST_F(ProgressWindowsTest, ThePickerWorksForAnAvatarThatIsNotOwned) {
  Player().UserVars.PlayerUserAvatar = "../NOBODY";
  std::string chosen;
  const auto picker = PopUps().ShowSimple<MessagePlayerProfileCharacter>(Templates().MessagePlayerProfileCharacter);
  picker->SetData([&](const std::string& id) { chosen = id; });
  RunFrames(40);

  // The choices are named by their ids, so the name serves both to tap one and to check what was
  // chosen.
  const std::string first = picker->ScrollContaner->Child(0)->Name();
  Tap(first);
  Tap("Save_Button");
  EXPECT_EQ(chosen, first);
}

TEST_F(ProgressWindowsTest, AWindowInsideTheProfileHidesItsBodyOnlyWhileItIsFullyShown) {
  const auto profile = PopUps().Show<MessagePlayerProfile>(Templates().MessagePlayerProfile);
  profile->SetData({});
  RunFrames(30);
  const auto bodyAlpha = [&] { return CanvasGroup::EffectOn(*profile->Container).alpha; };
  profile->OpenLevelStepPanel();
  RunFrames(2);
  // The inner window is still opening, so the body has to stay visible behind it until it is
  // covered.
  EXPECT_EQ(bodyAlpha(), 1.f);
  RunFrames(30);
  EXPECT_EQ(bodyAlpha(), 0.f);

  PopUps().CloseLastPopUp();
  RunFrames(1);
  // The body is back one frame after the close, before the inner window has finished leaving, so
  // no gap shows.
  EXPECT_EQ(bodyAlpha(), 1.f);
  RunFrames(30);
  EXPECT_FALSE(FindComponent<MessagePlayerLevelStep>());
  EXPECT_EQ(bodyAlpha(), 1.f);
}

}  // namespace

}  // namespace driftshot
