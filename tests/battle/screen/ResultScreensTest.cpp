/*
 * Checks what the player sees around a battle: the wait for the next box, the made-up opponent of
 * the loading screen, an opened box and the level bar. The two rule tests call plain functions
 * with no game running. The others bring up a scene, act on a component and run simulated time
 * before they read its labels. The opponent travels through the store: SetRandomAiInfos writes it
 * under MatchKeys, and the tests read the same keys back.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "battle/screen/InGameMatchEndComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/LoadingVsMenu.hpp"
#include "battle/screen/widgets/ProgressLevelUI.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/OpponentLooks.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Ui.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"
#include "support/GameTest.hpp"
#include "windows/rewards/PackItemDataCell.hpp"

namespace driftshot {
namespace {

using namespace std::chrono_literals;
using ResultScreensTest = GameTest;

TEST(ResultRulesTest, TheWaitForTheNextBoxNeverReadsBelowZero) {
  // Seconds are cut off, not rounded, so 59 s do not lift the 7 minutes to 8.
  EXPECT_EQ(HoursAndMinutes(5h + 7min + 59s), "05h:07m");
  EXPECT_EQ(HoursAndMinutes(-90min), "00h:00m");
}

TEST(ResultRulesTest, AFlagIsTheFirstWhoseRunningChanceReachesTheRoll) {
  const LoadingVsMenu::FlagAI table[] = {{"US", 60.f}, {"Rest", 10.f}, {"DE", 10.f}, {"Rest", 20.f}};
  // A roll equal to the running chance still counts, so 60 gives US. 61 is past it and gives DE,
  // not the Rest row between them. 81 gets no row although the four chances add up to 100: a Rest
  // row is never returned, and null means that no named flag was drawn.
  EXPECT_EQ(LoadingVsMenu::FlagForRoll(table, 60), &table[0]);
  EXPECT_EQ(LoadingVsMenu::FlagForRoll(table, 61), &table[2]);
  EXPECT_EQ(LoadingVsMenu::FlagForRoll(table, 81), nullptr);
}

TEST_F(ResultScreensTest, AMadeUpOpponentIsNearThePlayersLevel) {
  SkipTo(Scenes::MainMenu);
  VersusLoadingScreen().Spawn();
  for (const auto& [level, expected] : {std::pair{1, std::set{1, 2}}, {10, {8, 9, 10}}}) {
    Player().SetPlayerLvl(level, false);
    std::set<int> seen;
    // The comparison is with the exact set, so there must be enough draws for each possible level
    // to turn up, not only for none to fall outside.
    for (int draw = 0; draw < 60; ++draw) {
      LoadingVsMenu::Instance()->SetRandomAiInfos();
      seen.insert(Store().GetInt(MatchKeys::kLevel));
    }
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(ResultScreensTest, AMadeUpOpponentWhoseNameComesBackHasTheSameFlagAndFaces) {
  SkipTo(Scenes::MainMenu);
  VersusLoadingScreen().Spawn();
  // The defaulted comparison covers the flag and each skin, so a single different face is a
  // mismatch.
  struct Looks {
    int flag;
    std::array<int, kRaftCrewSize> skins;
    bool operator==(const Looks&) const = default;
  };
  std::map<std::string, Looks> byName;
  std::set<int> flags;
  for (int draw = 0; draw < 200; ++draw) {
    LoadingVsMenu::Instance()->SetRandomAiInfos();
    Looks looks{Store().GetInt(MatchKeys::kFlagIndex), {}};
    for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
      looks.skins.at(crewId) = Store().GetInt(MatchKeys::SkinIndex(crewId));
    }
    const std::string name = Store().GetString(MatchKeys::kName);
    // try_emplace keeps the first looks seen for a name. A name that comes back is compared with
    // that older entry, a new one only with itself.
    const auto [known, isNew] = byName.try_emplace(name, looks);
    ASSERT_EQ(known->second, looks) << name;
    // The battle shows the flag that the screen stored.
    ASSERT_EQ(OpponentFlag(), Sprite::AllIn("SpriteBase/Countries").at(looks.flag)) << name;
    flags.insert(looks.flag);
  }
  // Names come back, and between them the flags still follow the screen's table and its rest.
  EXPECT_LT(byName.size(), 200u);
  EXPECT_GT(flags.size(), 4u);
}

TEST_F(ResultScreensTest, AnOpenedBoxOfAnyKindCanBeShownAndDoubledOnce) {
  SkipTo(Scenes::PlayerVSAI);
  InGameMatchEndComponent& screen = UiManager::Instance().InGameMenu->GetInGameMatchEndComponent();
  // Looks the cell up afresh on each call. An icon without a sprite yields a text that matches
  // none of the expected ones, so a missing picture fails as well.
  const auto shown = [] {
    const PackItemDataCell& cell = *FindComponent<PackItemDataCell>();
    return cell.ItemIcon->GetSprite() ? cell.ItemTitle->Text() + " " + cell.ItemAmount->Text() : "no picture";
  };
  const LootBoxResult coins{.ItemId = "SC", .Type = RewardType::Currency, .Amount = 3};
  const LootBoxResult rockets{.ItemId = "ROCKET", .Type = RewardType::Booster, .Amount = 3};
  // Both kinds go through the same screen object, so the second round also needs the doubling
  // button to be back after the first round used it up.
  for (const auto& [result, name] : {std::pair<LootBoxResult, std::string>{coins, "Coins"}, {rockets, "Rocket"}}) {
    screen.InitialiseRewardUI(true, 0, 0);
    screen.SaveRewardResult(result);
    screen.ShowLootBox(result);
    RunFor(7.f);
    EXPECT_EQ(shown(), name + " x3");
    Tap("ClaimX2Button");
    RunFor(0.5f);
    EXPECT_EQ(shown(), name + " x6");
    // With the button gone, 3 becomes 6 and cannot go on to 12.
    EXPECT_FALSE(FindObject("ClaimX2Button"));
  }
}

TEST_F(ResultScreensTest, TheLevelBarCountsUpFromNothingAndIsFullAtTheTop) {
  SkipTo(Scenes::MainMenu);
  const auto bar = LevelProgress(Centre().Size(320, 46)).Spawn()->Get<ProgressLevelUI>();
  RunFor(0.1f);
  Locate::Services().GetStatistics()->Level = 4;
  // Level 4 starts at 2100 points, so this score lies 550 into a step of 1100, which is half the
  // bar.
  Player().SetScore(2100 + 550);
  bar->ShowAndAnimate(true);
  // Read before time has run: the count starts at 0 and only later frames raise it to 550.
  EXPECT_EQ(bar->progressText->Text(), "0/1100");
  RunFor(2.f);
  EXPECT_EQ(bar->progressText->Text(), "550/1100");
  EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 0.5f);

  // No further step follows this level, so there is no pair of numbers to show.
  Locate::Services().GetStatistics()->Level = 11;
  bar->ShowAndAnimate(true);
  RunFor(2.f);
  EXPECT_EQ(bar->progressText->Text(), "");
  EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 1.f);
}

}  // namespace
}  // namespace driftshot
