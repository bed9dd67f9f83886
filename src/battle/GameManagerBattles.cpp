/*
 * Sets up a battle for the game manager and passes frames on to the input once it is ready. Both
 * kinds of set-up are framed by BeginBattleSetUp, which resets the turn indices and keeps the team
 * build, and FinishBattleSetUp, which zeroes the rounds and opens the battle state. Between them
 * the player's raft is built first, then a stored, premade or tutorial opponent.
 */
#include "battle/BattleManager.hpp"
#include "battle/InputManager.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/TeamBuild.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "core/GameManager.hpp"

namespace driftshot {
namespace {

/// The last slot, so that each side's first turn comes round to its first crew member.
constexpr int kSlotBeforeFirstTurn = 2;

// The closing steps for a raft whose hull, pieces and members have already been built.
void PutCrewAboard(TeamBuild& teamBuild, int team) {
  teamBuild.AddRaftCrewMembersToList(team);
  teamBuild.FixedRaftScale(team);
  teamBuild.SetupCrewMembers(team, false);
}

void BuildPlayerTeam(TeamBuild& teamBuild) {
  teamBuild.BuildRaftHull(kPlayerSide);
  teamBuild.BuildRaftPieces(kPlayerSide);
  teamBuild.BuildRaftMembers(kPlayerSide);
  PutCrewAboard(teamBuild, kPlayerSide);
}

void BuildPremadeOpponent(TeamBuild& teamBuild) {
  BattleTopBar().SetRandomAiInfos();
  teamBuild.BuildRaftHull_ForAI(kOpponentSide);
  teamBuild.BuildRaftPieces_ForAI(kOpponentSide);
  teamBuild.BuildRaftMembers_ForAI(kOpponentSide);
  PutCrewAboard(teamBuild, kOpponentSide);
  // The opening view may begin on the opponent's raft and takes its framing from the hull, so the
  // camera waits until that raft is built.
  MainCameraController::Instance().SetupCamera();
}

}  // namespace

void GameManager::Update() {
  // The battle counts as the current scene some time before it is there.
  const bool battleIsCurrent = LoadSceneManager::Instance().ReturnCurrentScene() == Scenes::PlayerVSAI;
  // The state is set at the end of FinishBattleSetUp, so no tap is handled while the rafts are
  // still being built.
  if (battleIsCurrent && m_CurrentGameState == GameState::PlayerVSAI) InputManager::Instance().Update();
}

void GameManager::InitialiseFightScene(TeamBuild& teamBuild) {
  BeginBattleSetUp(teamBuild);
  BuildPlayerTeam(teamBuild);
  // Only without a confirmed stored opponent is a premade one built.
  if (ConfirmStoredOpponent()) {
    teamBuild.TryToGetRealPlayerDataFast(kOpponentSide);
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
  teamBuild.BuildRaftHull_ForTutorial(kPlayerSide, kTutorialRaft, kPlastic, kMiddleHull);
  teamBuild.BuildRaftHull_ForTutorial(kOpponentSide, kTutorialRaft, kWood, kLargeHull);
  // Both crews are listed before either is set up, hence two loops.
  for (const int team : kBothSides) teamBuild.AddRaftCrewMembersToList(team);
  for (const int team : kBothSides) teamBuild.SetupCrewMembers(team, false);
  FinishBattleSetUp();
  MainCameraController::Instance().SetupCamera();
}

void GameManager::ResetFightValues() { BattleManager::Instance().SetTeamPlayerIndex({0, 0}); }

void GameManager::BeginBattleSetUp(TeamBuild& teamBuild) {
  // Sets both slots to 0, which the last line here replaces, so the order of the two matters.
  ResetFightValues();
  m_TeamBuild = teamBuild;
  BattleManager& battle = BattleManager::Instance();
  battle.SetPlayerTeamIndex(kPlayerSide);
  // One step on from slot 2 of three wraps round: (2 + 1) % 3 = 0.
  battle.SetTeamPlayerIndex({kSlotBeforeFirstTurn, kSlotBeforeFirstTurn});
}

void GameManager::FinishBattleSetUp() {
  BattleManager& battle = BattleManager::Instance();
  battle.SetGameRound(0);
  battle.SetSharkRound(0);
  m_CurrentGameState = GameState::PlayerVSAI;
}

}  // namespace driftshot
