/*
 * Builds both teams of a battle on the `TeamBuild` it is given, and feeds the battle's input each
 * frame. Ordinary and tutorial matches share the same frame: `BeginBattleSetUp` resets the turn
 * slots and stores the builder, hulls and crews follow, and `FinishBattleSetUp` clears the round
 * counters and sets the game state. `Update` reads that state, together with the current scene, to
 * decide whether input runs.
 */
#include "battle/BattleManager.hpp"
#include "battle/InputManager.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/TeamBuild.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

constexpr int kPlayerTeam = 0;
constexpr int kOpponentTeam = 1;
/// The last slot, so that each side's first turn comes round to its first crew member.
constexpr int kSlotBeforeFirstTurn = 2;

// Comes after the team's hull, pieces and members in both callers. The list is filled before the
// crew is set up from the same team number.
void PutCrewAboard(TeamBuild& teamBuild, int team) {
  teamBuild.AddRaftCrewMembersToList(team);
  teamBuild.FixedRaftScale(team);
  teamBuild.SetupCrewMembers(team, false);
}

void BuildPlayerTeam(TeamBuild& teamBuild) {
  teamBuild.BuildRaftHull(kPlayerTeam);
  teamBuild.BuildRaftPieces(kPlayerTeam);
  teamBuild.BuildRaftMembers(kPlayerTeam);
  PutCrewAboard(teamBuild, kPlayerTeam);
}

void BuildPremadeOpponent(TeamBuild& teamBuild) {
  UiManager::Instance().InGameMenu->m_InGameTopBarComponent->SetRandomAiInfos();
  teamBuild.BuildRaftHull_ForAI(kOpponentTeam);
  teamBuild.BuildRaftPieces_ForAI(kOpponentTeam);
  teamBuild.BuildRaftMembers_ForAI(kOpponentTeam);
  PutCrewAboard(teamBuild, kOpponentTeam);
  MainCameraController::Instance().SetupCamera();
}

}  // namespace

void GameManager::Update() {
  // The battle counts as the current scene some time before it is there.
  const bool battleIsCurrent = LoadSceneManager::Instance().ReturnCurrentScene() == Scenes::PlayerVSAI;
  // Both conditions are needed: with the battle current but the state still `Loading`, the input
  // manager is left alone.
  if (battleIsCurrent && m_CurrentGameState == GameState::PlayerVSAI) InputManager::Instance().Update();
}

void GameManager::InitialiseFightScene(TeamBuild& teamBuild) {
  BeginBattleSetUp(teamBuild);
  BuildPlayerTeam(teamBuild);
  // Only 0 picks the premade opponent, whose builder also sets up the camera. Any other value,
  // such as 1, hands team 1 to `TryToGetRealPlayerDataFast`, and no camera call is made here.
  if (Service<KeyValueStore>().GetInt("EnemyType") != 0) {
    teamBuild.TryToGetRealPlayerDataFast(kOpponentTeam);
  } else {
    BuildPremadeOpponent(teamBuild);
  }
  FinishBattleSetUp();
}

void GameManager::InitialiseTutorialScene(TeamBuild& teamBuild) {
  constexpr int kTutorialRaft = 5;
  constexpr int kPlastic = 0;
  constexpr int kWood = 1;
  constexpr int kMiddleHull = 1;
  constexpr int kLargeHull = 2;

  BeginBattleSetUp(teamBuild);
  teamBuild.BuildRaftHull_ForTutorial(kPlayerTeam, kTutorialRaft, kPlastic, kMiddleHull);
  teamBuild.BuildRaftHull_ForTutorial(kOpponentTeam, kTutorialRaft, kWood, kLargeHull);
  // Both crew lists are complete before either crew is set up, whereas an ordinary match finishes
  // one team at a time.
  for (const int team : {kPlayerTeam, kOpponentTeam}) teamBuild.AddRaftCrewMembersToList(team);
  for (const int team : {kPlayerTeam, kOpponentTeam}) teamBuild.SetupCrewMembers(team, false);
  FinishBattleSetUp();
  MainCameraController::Instance().SetupCamera();
}

void GameManager::ResetFightValues() { std::ranges::fill(BattleManager::Instance().TeamPlayerIndex, 0); }

void GameManager::BeginBattleSetUp(TeamBuild& teamBuild) {
  ResetFightValues();
  m_TeamBuild = teamBuild;
  BattleManager& battle = BattleManager::Instance();
  battle.PlayerTeamIndex = kPlayerTeam;
  // Replaces the zeros from `ResetFightValues` with 2, the last of the slots 0 to 2, from which
  // the next step comes round to 0.
  std::ranges::fill(battle.TeamPlayerIndex, kSlotBeforeFirstTurn);
}

void GameManager::FinishBattleSetUp() {
  BattleManager& battle = BattleManager::Instance();
  battle.GameRound = 0;
  battle.SharkRound = 0;
  // Assigned directly rather than through `SetState`, so `OnStateChange` is not raised from here.
  m_CurrentGameState = GameState::PlayerVSAI;
}

}  // namespace driftshot
