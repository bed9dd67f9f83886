/*
 * Plays a match by tapping the battle screen and compares what is shown with the battle state and
 * the saved user data. Scripts do the tapping and look for objects by name, while direct calls set
 * up moments that are hard to reach by play. Several widgets change over time, so those tests wait
 * and look both before and after the change. Two tests need no match and call the damage format
 * and the mission choice directly.
 */
#include <gtest/gtest.h>

#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/MissionTracker.hpp"
#include "battle/screen/widgets/FloatDamage.hpp"
#include "battle/screen/widgets/HealthbarUI.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/menus/UiManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/Opponent.hpp"
#include "data/Locate.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/scene/World.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/Time.hpp"
#include "engine/ui/Image.hpp"
#include "playtest/Finding.hpp"
#include "playtest/battle/Gunnery.hpp"

namespace driftshot {
namespace {

class BattleScreenTest : public testing::Test {
 protected:
  static BattleManager& Battle() { return BattleManager::Instance(); }
  static UserData& User() { return Locate::Player().UserVars; }

  /// `preparation` is script for the save, before the match starts.
  void BeginTurn(const std::string& preparation = "") {
    Play("career 4\n" + preparation + "\n battle player\n wait-turn");
  }
  void Play(std::string_view script) { m_Tester.Run(script); }

  static void Drown(int slot) {
    // Damage equal to full health fells a member in one blow, whatever health it has left.
    Battle().TeamOf(kPlayerSide).Member(slot)->SetUnavoidableDamage(CrewMember::kFullHealth);
  }

  Playtester m_Tester;
};

TEST(FormatDamage, ShowsFractionsOnlyWhereThereAreAny) {
  // The number of decimals follows the value: none for 24, one for 12.5, two for 0.5. The flag
  // turns the minus into a plus.
  EXPECT_EQ(FormatDamage(24.f, false), "-24");
  EXPECT_EQ(FormatDamage(12.5f, false), "-12.5");
  EXPECT_EQ(FormatDamage(0.5f, false), "-0.50");
  EXPECT_EQ(FormatDamage(10.f, true), "+10");
}

TEST(NearestMission, SkipsTheFinishedAndTheTrackedAndPrefersTheEarliest) {
  const auto mission = [](int amount, float achieved) {
    return std::make_shared<Mission>(Mission{.Amount = amount, .Achieved = achieved});
  };
  // What is left to do is 0, 40, 3 and 3. The first is finished, and the tie at 3 goes to the
  // earlier one. With that one tracked, 0 of 3 beats 10 of 50, so it is the amount left that
  // counts and not the share achieved.
  const MissionList missions{mission(5, 5.f), mission(50, 10.f), mission(10, 7.f), mission(3, 0.f)};
  EXPECT_EQ(NearestMission(missions, {}), missions[2]);
  EXPECT_EQ(NearestMission(missions, {missions[2]}), missions[3]);
  EXPECT_EQ(NearestMission(missions, {missions[1], missions[2], missions[3]}), nullptr);
}

TEST_F(BattleScreenTest, BoosterButtonsShowTheirSlotsAndDropWhatIsNotHeld) {
  BeginTurn("booster GLOVE 0 4\n booster LURE 2 7");
  // Buttons run opposite to slots: slot 0 with 4 gloves is on _Booster_2, and slot 2 with 7 lures
  // is on _Booster_0.
  Play("expect _Booster_2 4\n expect-no _Booster_1\n expect _Booster_0 7\n tap _Booster_0");
  EXPECT_EQ(BattleControls().ActionButtonIndex(), 3);
  EXPECT_EQ(BattleControls().ActionButtonObject()->Name(), "_Booster_0");
  EXPECT_EQ(Battle().ReturnCurrentProjectileType(), ItemType::Booster);

  // The hammer is equipped but was never given, so the refresh must empty the slot as well as hide
  // the button.
  User().EquipedBoosters[1] = "HAMMER";
  BattleControls().UpdateBoostersIconAndAmount();
  EXPECT_EQ(User().EquipedBoosters[1], "");
  EXPECT_FALSE(IsShown("_Booster_1"));
}

TEST_F(BattleScreenTest, ClosingTheSettingsGivesBackOnlyWhatOpeningThemTook) {
  BeginTurn();
  Play("tap _SettingsButton");
  EXPECT_FALSE(Battle().State().AttackState);
  Play("back");
  EXPECT_TRUE(Battle().State().AttackState);

  // Here the swap has already taken AttackState away before the settings open. Closing them must
  // not hand it back, or the player could fire in the middle of a swap.
  Play("tap _Swap_Position\n tap _SettingsButton\n tap CloseSettingButton");
  EXPECT_FALSE(Battle().State().AttackState);
  EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(BattleScreenTest, ATurnThatBeginsUnderTheSettingsCanBePlayedOnceTheyClose) {
  BeginTurn();
  Battle().SetAttackState(false);
  Play("tap _SettingsButton");
  // The turn begins while the settings are open, so attacking stays barred until they close.
  // Unlike in the test above, closing must then allow it although it was off when they opened.
  Battle().PlayerSelection();
  EXPECT_FALSE(Battle().State().AttackState);
  Play("back");
  EXPECT_TRUE(Battle().State().AttackState);
}

TEST_F(BattleScreenTest, NobodySwapsPlacesDuringATeamAttack) {
  BeginTurn();
  TeamAttackAbility::Instance().UseTeamAttack(false);
  Play("tap _Button_Weapon\n expect-no _Swap_Position\n fire\n wait-round 2\n wait-turn\n expect _Swap_Position");
}

TEST_F(BattleScreenTest, APremadeOpponentHasItsOwnFaceAndFlagAndThePlayersLevel) {
  Play("career 4 3\n battle player");
  const KeyValueStore& store = Service<KeyValueStore>();
  const PlayerPersonalInfo& card = *FindObject("PlayerPersonalInfoRight")->Get<PlayerPersonalInfo>();
  std::vector<Sprite> crew;
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId)
    crew.push_back(PlayerDataSO::GetPlayerAvatar(OpponentSkin(crewId)));

  // The portrait must belong to one of the crew's skins, and the flag is looked up by the stored
  // index. The level 3 comes from the career line.
  EXPECT_GT(std::ranges::count(crew, card.UserIcon->GetSprite()), 0);
  EXPECT_NE(card.UserIcon->GetSprite(), Locate::Player().PLAYERAVATAR());
  EXPECT_EQ(card.Flag->GetSprite(), Sprite::AllIn("SpriteBase/Countries").at(store.GetInt(MatchKeys::kFlagIndex)));
  EXPECT_EQ(card.LevelIcon->GetSprite().Name(), "level3");
}

TEST_F(BattleScreenTest, TheMissionCardShowsProgressForAMomentAndLeaves) {
  BeginTurn();
  // A mission has to be tracked before its progress is reported, or there would be nothing for the
  // card to compare.
  BattleTopBar().Missions().UpdateTrackedMission();
  const auto mission = MissionTracker::GetAutomaticMission(TimeScope::Daily, {});
  ASSERT_TRUE(mission);
  mission->Achieved = 1.f;
  UiManager::Instance().InGameMenu->CheckForInMatchMissionsUpdate(mission->Type);
  Play("wait 1.5\n expect MissionPivot/ProgressText 1/" + std::to_string(mission->Amount));
  // The card is up after 1.5 and has to be gone 3.5 later.
  Play("wait 3.5\n expect-no MissionPivot");
}

TEST_F(BattleScreenTest, SettingsOutliveGivingUp) {
  BeginTurn();
  const bool vibrated = User().UseVibrations;
  Play("tap _SettingsButton\n tap MusicSlider\n tap VibrationSlider/Flip\n back\n back\n tap PositiveButton");
  Play("wait-scene MainMenu\n restart\n skip-to MainMenu");
  // A tap lands in the middle of the slider, hence about 0.5 with a little room for pixels.
  EXPECT_NEAR(User().MusicVolume, 0.5f, 0.02f);
  EXPECT_NE(User().UseVibrations, vibrated);
}

TEST_F(BattleScreenTest, APausedClockStaysPausedIntoTheNextTurn) {
  BeginTurn();
  TurnTimerUI& clock = *TurnTimerUI::Instance();
  clock.PauseRoundTimer(true);
  // The counter starts while the clock is paused. Had it run, its 16 would be used up within the
  // wait of 20 and the round would have moved on.
  clock.StartCounter("Lesson", "");
  Play("wait 20\n expect _Timer 00:16\n expect _TimerTurn Lesson");
  EXPECT_EQ(Battle().State().GameRound, 0);
}

TEST_F(BattleScreenTest, TheRedBarFollowsAHitAndJumpsWithAHeal) {
  BeginTurn();
  HealthbarUI& bar = *FindObject("_HealthBar_L")->Get<HealthbarUI>();
  Drown(1);
  // The front bar drops to two of three members at once. The red one is still above 0.8 after 0.5
  // and comes down to the same value later.
  EXPECT_NEAR(bar.healthbarImage->FillAmount(), 2.f / 3.f, 0.001f);
  m_Tester.Wait(0.5f);
  EXPECT_GT(BattleTopBar().GetHealthbarValue(kPlayerSide), 0.8f);
  m_Tester.Wait(3.f);
  EXPECT_NEAR(BattleTopBar().GetHealthbarValue(kPlayerSide), 2.f / 3.f, 0.001f);

  // The arguments are the full value, the value before and the value after. Rising from 0 to 90 is
  // a heal, so the red bar goes straight to 0.9 without trailing.
  bar.SetDamage(100.f, 0.f, 90.f);
  m_Tester.Wait(0.05f);
  EXPECT_NEAR(BattleTopBar().GetHealthbarValue(kPlayerSide), 0.9f, 0.001f);
  bar.SetDamage(100.f, 90.f, 0.f);
  // Even at zero health the front bar keeps a sliver of 0.015.
  EXPECT_FLOAT_EQ(bar.healthbarImage->FillAmount(), 0.015f);
  BattleTopBar().ResetHealthBar(kPlayerSide);
  m_Tester.Wait(1.f);
  EXPECT_EQ(BattleTopBar().GetHealthbarValue(kPlayerSide), 0.f);
}

TEST_F(BattleScreenTest, TheTeamAttackNeedsAFullBarAndTwoOfTheCrew) {
  BeginTurn();
  const auto isOffered = [&] {
    // The buttons take a moment to change, so their state is read after a short wait.
    BattleControls().UpdateBottomButtonsCanvasGroups(1.f, true, true);
    m_Tester.Wait(0.3f);
    return IsShown("TeamAttackButton");
  };
  // One point short of full is not enough, even with the whole crew standing.
  User().SpecialShotScore = kFullTeamAttack - 1.f;
  EXPECT_FALSE(isOffered());
  BattleControls().UpdateSpecialAttackBar(true, true);
  EXPECT_TRUE(isOffered());

  // Two members down leave one. The bar is refreshed in the same way as before, yet the button
  // must now stay away.
  Drown(1);
  Drown(2);
  BattleControls().UpdateSpecialAttackBar(true, true);
  EXPECT_FALSE(isOffered());
  EXPECT_FALSE(IsShown("TeamAbility"));
}

TEST_F(BattleScreenTest, FiveSpecialShotsShowAtOnceAndTheirLinesComeBack) {
  BeginTurn();
  // The second pass shows that slots are given back: if the first kept them, no five could appear
  // again. Six lines are sent each time, one more than can be shown.
  for (int round = 0; round < 2; ++round) {
    for (int i = 1; i <= 6; ++i) UiManager::Instance().InGameMenu->AddSpecialShotUI(i, "SPECIAL_SHOT_Kill!");
    Play(
        "wait 0.5\n expect-count SpecialShotSlot 5\n expect SpecialShotSlot#0 \"Kill! +5\"\n wait 2.5\n expect-no "
        "SpecialShotSlot");
  }
}

}  // namespace
}  // namespace driftshot
