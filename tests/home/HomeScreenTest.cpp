/*
 * Plays through the home screen in the real menu scene: voyages on the world map, gifts, badges,
 * the raft builder and the league box. Tests put the player's data into a state, show the main
 * panel or tap a button, let time run and then look at data, objects and the positions of raft and
 * camera. Where something must be paid once or be saved, the test restarts the game and looks
 * again.
 */
#include "battle/setup/NextMatch.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/saves/DataController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Button.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/HomeScreenTopBarComponent.hpp"
#include "raft/Raft.hpp"
#include "raft/build/Raft_Save_Load.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

class HomeScreenTest : public GameTest {
 protected:
  // The flag is set once the menu has loaded, so tests that depend on it show the main panel
  // again.
  HomeScreenTest() {
    ComeHome();
    Player().UserVars.AfterTutorialHandsFinished = true;
  }

  /// As after a battle, so that no daily reward opens.
  static void ComeHome() {
    RunFrames(2);
    // Has to come before the skip, so that the menu finds it while it loads.
    LoadSceneManager::Instance().SetPreviousScene(Scenes::PlayerVSAI);
    SkipTo(Scenes::MainMenu);
  }

  static HomeScreenMenu& Home() { return HomeScreenMenu::Current(); }
  static WorldMapManager& Map() { return WorldMapManager::Instance(); }
  static void ShowMainPanel() { Home().ShowHomeScreenMainMenuComponent(true); }
  static float CameraX() { return Camera::Main()->Object().Position().x; }
  static float RaftX() { return Home()._RaftBuild.MainMenuRaftPivot->Position().x; }

  // Gives 0 both for an item that is missing and for one without a count of uses.
  static int Owned(std::string_view id) {
    const auto item = FindInstance(Locate::Services().ReturnInventory(), id);
    return item ? item->RemainingUses.value_or(0) : 0;
  }

  /// Everything that a reward could add to.
  static int Wealth() {
    int wealth = Player().SC() + Player().HC();
    // An item without a count of uses adds 1, so gaining one still raises the sum.
    for (const auto& item : Locate::Services().ReturnInventory()) wealth += item->RemainingUses.value_or(1);
    return wealth;
  }

  static void OpenBuilder() {
    Home().TurnRaftToggleOn();
    RunFrames(3);
  }
};

TEST_F(HomeScreenTest, AVoyagePaysOnceOnArrivalWhateverHappensMeanwhile) {
  const int before = Wealth();
  Map().SetAcquiredWin(Map().CurrentWorld()->RequiredWin + 2);
  ShowMainPanel();
  RunFor(0.5f);
  // Showing the panel again in the middle of the voyage must neither start a second one nor pay
  // twice. Opening the map and pressing back are further disturbances.
  ShowMainPanel();
  Tap("WorldMapButton");
  PressBack();
  RunFor(3.f);

  EXPECT_FALSE(FindObject("WorldMapRewardWindow(Clone)")) << "it waits behind the question";
  EXPECT_EQ(Map().CurrentStage(), 2);
  // Stage 2 lies at x 25, as stage 1 lies at 0. Raft and camera must both have arrived.
  EXPECT_FLOAT_EQ(RaftX(), 25.f);
  EXPECT_FLOAT_EQ(CameraX(), 25.f);
  const int paid = Wealth();
  // The reward is already in the player's data although its window has not opened, so closing the
  // game here loses nothing.
  EXPECT_GT(paid, before);

  // After a restart the stage and the wealth must come from the save, and the same wins must not
  // pay again.
  Restart();
  ComeHome();
  RunFor(2.f);
  EXPECT_EQ(Map().CurrentStage(), 2);
  EXPECT_EQ(Wealth(), paid);
}

TEST_F(HomeScreenTest, AWelcomeThatOpensOverAPanelHandsTheBackKeyBack) {
  Map().SetAcquiredWin(Map().CurrentWorld()->RequiredWin);
  ShowMainPanel();
  Home().TurnArsenalToggleOn();
  RunFor(1.5f);
  ASSERT_TRUE(PopUps().AnyOpen());
  // The first press closes the welcome. The second must reach the arsenal below and lead back to
  // the main panel, which fails if the pop-up keeps the key.
  PressBack();
  RunFor(0.5f);
  EXPECT_FALSE(PopUps().AnyOpen());
  PressBack();
  EXPECT_EQ(UiManager::Instance().GetSubState(), SubMenuState::HomeScreenMainMenuComponent);
}

TEST_F(HomeScreenTest, AVoyageCutShortIsSailedAgainAndTheLastWorldLeadsToTheFirst) {
  // Standing on the last world with enough wins makes coming home start the voyage.
  Map().SetCurrentStage(Map().WorldCount());
  Map().SetAcquiredWin(Map().CurrentWorld()->RequiredWin);
  ComeHome();
  ASSERT_TRUE(Map().IsSailing());

  // Loading the scene anew cuts the voyage short before arrival, so it has to start over from the
  // saved stage.
  ComeHome();
  RunFor(2.f);
  EXPECT_EQ(Map().CurrentStage(), 1);
  // The first world lies at 0, so the raft may not simply sail one step further right.
  EXPECT_NEAR(RaftX(), 0.f, 1e-3f);
}

TEST_F(HomeScreenTest, LeavingTheMapDuringAMoveBringsTheCameraBackToTheRaft) {
  Tap("WorldMapButton");
  RunFor(1.5f);
  Tap("RightButton");
  // Short enough that the map is still moving when back is pressed.
  RunFor(0.2f);
  PressBack();
  RunFor(2.f);

  EXPECT_NEAR(CameraX(), 0.f, 1e-3f);
  EXPECT_NEAR(RaftX(), 0.f, 1e-3f);
  EXPECT_FALSE(PopUps().AnyOpen());
}

TEST_F(HomeScreenTest, TheGiftAfterTheTutorialIsGivenOnceHoweverItsWindowGoes) {
  constexpr std::string_view kPiece = "RAFT_PIECE_PLASTIC_BOX_1x1";
  const int before = Owned(kPiece);
  // One match played is the condition for the gift. It is set again after the restart, so that the
  // condition holds a second time and only the memory of the gift can prevent another.
  Locate::Services().GetStatistics()->TotalMatch = 1;
  ShowMainPanel();
  RunFor(0.5f);
  ShowMainPanel();
  RunFrames();
  Restart();
  ComeHome();
  Locate::Services().GetStatistics()->TotalMatch = 1;
  ShowMainPanel();

  // One gift is two pieces; a second giving would make it four.
  EXPECT_EQ(Owned(kPiece), before + 2);
}

TEST_F(HomeScreenTest, TheMissionsButtonStaysWhileARewardWaits) {
  // Progress equal to the amount completes a mission, and its reward is left unclaimed.
  for (const auto& mission : MissionsManager::Instance().ReturnMissionArray())
    mission->Achieved = static_cast<float>(mission->Amount);
  ShowMainPanel();
  EXPECT_TRUE(FindObject("MissionsButtonWithInfo"));
}

TEST_F(HomeScreenTest, ABoosterThatIsNotOwnedLeavesItsSlot) {
  ASSERT_EQ(Owned("LURE"), 0);
  Locate::Services().AddToInventory("ROCKET", 1);
  Player().UserVars.EquipedBoosters = {"LURE", "ROCKET", ""};
  ShowMainPanel();
  // The empty slot keeps its place: ROCKET stays in the middle and does not move up.
  EXPECT_EQ(Player().UserVars.EquipedBoosters, (std::array<std::string, 3>{"", "ROCKET", ""}));
}

TEST_F(HomeScreenTest, NoBadgeCallsForBoostersBeforeTheirRowIsShown) {
  Locate::Services().GetStatistics()->TotalMatch = 1;
  // Three empty slots are what a badge would point to, so its absence must come from the row not
  // being shown yet.
  Player().UserVars.EquipedBoosters = {"", "", ""};
  ShowMainPanel();
  RunFrames();
  // As a claimed daily reward does
  Home().PopulateMainMenuEquipedBoosters();
  EXPECT_FALSE(FindObject("HighlightBoosterNotificaton"));
}

TEST_F(HomeScreenTest, LeavingTheBuilderByATabSeatsTheCrewAndSavesTheBuild) {
  OpenBuilder();
  Home().SpawnRaftHullSize(1);
  // The new hull starts with its three crew members ashore. Leaving by a tab, without the back
  // key, has to seat them.
  EXPECT_EQ(Home().GetCrewCountOffRaft(false), 3);
  Home().TurnSettingsToggleOn();
  RunFrames(2);
  EXPECT_EQ(UiManager::Instance().GetSubState(), SubMenuState::HomeScreenSettingsPanelComponent);
  EXPECT_TRUE(FindObject("PlayerPersonalInfo"));

  // Reading the build after a restart shows that it was written to the save and not just held in
  // memory.
  Restart();
  ComeHome();
  const RaftBuild build = Game().Get_RaftSaveLoad().SelectedBuild();
  EXPECT_EQ(build.size, 1);
  EXPECT_EQ(build.CrewOrder(), (std::vector{0, 1, 2}));
}

TEST_F(HomeScreenTest, SlopesMakeWayForCrewWhoHaveNowhereToStand) {
  constexpr int kSlope = 2;
  OpenBuilder();
  Home().CleandRaft();
  Raft& hull = *Home().GetSpawnedRaft()->Get<Raft>();
  for (const Ref<BoatSlot>& cell : hull.Cells()) {
    // A cell with none below it is in the bottom row, so slopes fill that row and leave the crew
    // no flat place.
    if (!cell->downSlot) hull.AddRaftPiece(cell, 0, 0, kSlope, 0);
  }
  PressBack();
  RunFor(0.5f);

  ASSERT_EQ(UiManager::Instance().GetSubState(), SubMenuState::HomeScreenMainMenuComponent);
  const RaftBuild build = Game().Get_RaftSaveLoad().SelectedBuild();
  EXPECT_EQ(build.CrewOrder().size(), 3u);
  // Three slopes have given way to the three crew members, and one is left.
  EXPECT_EQ(std::ranges::count(build.cells, RaftBuild::Occupant::Piece, &RaftBuild::Cell::occupant), 1);
}

TEST_F(HomeScreenTest, AtTheEndOfItsWindowTheLeagueOffersItsBoxOutsideTheTopThreeToo) {
  LeaderboardManager& league = LeaderboardManager::Instance();
  // Puts the player where rank brings no reward, which the assertion below confirms.
  league.AddScoreToAll(100'000, false);
  league.OrderLeaderboard();
  // Moves the clock by exactly the time that remains, to the very end of the window.
  WallClock::Set(WallClock::Now() + league.ReturnLeaderboardRemainingTime());
  ASSERT_FALSE(league.IsRewardAvailable());

  const int before = Wealth();
  Home().GetHomeScreenTopBarComponent().TurnRankingToggle();
  RunFrames(3);
  Tap("ClaimButton");
  RunFor(1.f);
  Tap("NextButton");
  RunFor(1.f);
  EXPECT_GT(Wealth(), before);
  // Claiming has opened a new window of about a day, and the box may not be offered again in it.
  EXPECT_GT(league.ReturnLeaderboardRemainingTime(), std::chrono::hours(23));
  EXPECT_FALSE(FindObject("ClaimButton"));
}

TEST_F(HomeScreenTest, AMatchCanBeSetUpWithoutTheHomeScreen) {
  SkipTo(Scenes::PlayerVSAI);
  // A headshot from before the setup must not count for the new match, so the tally is back at 0.
  MissionsManager::Instance().HeadShot();
  SetupMatchData(MatchType::Normal);
  EXPECT_EQ(MissionsManager::Instance().ReturnMatchData().Headshots, 0);
  EXPECT_EQ(Store().GetString("MatchMode"), "Normal");
}

}  // namespace

}  // namespace driftshot
