/*
 * Puts a hull, pieces and crew on each side, choosing the source by the mode and by whether the
 * tutorial is finished. The steps share the side's entry in `_teams`: the hull must come first, as
 * the later steps read it, and the crew must be aboard before they are listed and then set up. The
 * loading screen builds both sides here, with a time limit on the wait for a stored opponent. For
 * a battle, the scene's set-up is handed this object.
 */
#include "battle/TeamBuild.hpp"
#include "battle/MatchLessons.hpp"
#include "core/singletons/Provided.hpp"

#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/LoadingVsMenu.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/Mustering.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "core/tools/GameTools.hpp"
#include "crew/CrewMember.hpp"
#include "data/tables/LocalUsers.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"
#include "raft/build/Raft_Save_Load.hpp"

namespace driftshot {
namespace {

/// How long the versus screen waits for a stored opponent.
constexpr float kFailSafeSeconds = 20.f;

}  // namespace

Ref<Raft> TeamBuild::Team::Hull() const { return Raft ? Raft->Get<driftshot::Raft>() : nullptr; }

// A slot of -1, one past the end and an emptied one all give null, so callers need not check the
// range first.
Ref<CrewMember> TeamBuild::Team::Member(int slot) const {
  const bool isFilled = slot >= 0 && slot < std::ssize(PlayersList) && PlayersList[slot];
  return isFilled ? PlayersList[slot]->Get<CrewMember>() : nullptr;
}

// Empty slots are skipped, so a place in the result is not a slot: with slot 1 empty, the member
// of slot 2 comes back at index 1.
std::vector<Ref<CrewMember>> TeamBuild::Team::Members() const {
  std::vector<Ref<CrewMember>> members;
  for (int slot = 0; slot < std::ssize(PlayersList); ++slot) {
    if (const Ref<CrewMember> member = Member(slot)) members.push_back(member);
  }
  return members;
}

// Goes through the raft's children and not the crew list, so it also works before the crew has
// been listed.
void TeamBuild::Team::HideTeamHealthbars() const {
  if (!Raft) return;
  Raft->ForEachInChildren<driftshot::Raft>([](driftshot::Raft& part) { part.HideHealthbar(); });
  Raft->ForEachInChildren<CrewMember>([](CrewMember& member) { member.HideHealthbar(); });
}

void TeamBuild::OnCreate() {
  TeamBuildManager::Instance().CleanRafts();
  GameManager::OnGameManagerSceneLoaded().Add(this, &TeamBuild::OnSceneloaded);
}

void TeamBuild::OnSceneloaded(Scenes scene) {
  // Stops listening after the first scene reported, whichever it is, so a later load cannot build
  // the teams again.
  GameManager::OnGameManagerSceneLoaded().Remove(this, &TeamBuild::OnSceneloaded);
  if (scene == Scenes::PlayerVSAI) StartTeamBuild();
}

void TeamBuild::Update() {
  if (m_FailSafeOn) CountFailSafe();
  if (m_SwapPositionState) ReadSwapTap();
}

void TeamBuild::StartTeamBuild() {
  if (_GameplayType == GameplayType::LoadingScreen) {
    if (!IsBossModeStored()) LoadingScreenTeamBuild();
    return;
  }
  // A boss match only gets its mode set here; neither scene set-up nor the controls are started.
  if (IsBossModeStored()) {
    _GameplayType = GameplayType::Boss;
    return;
  }

  if (Career::IsTutorialFinished()) {
    _GameplayType = GameplayType::Free;
    GameManager::Instance().InitialiseFightScene(*this);
  } else {
    _GameplayType = GameplayType::Tutorial;
    GameManager::Instance().InitialiseTutorialScene(*this);
    Provided<MatchLessons>().InitializeManager(*this);
    BattleTopBar().SetTutorialAiInfos();
  }
  BattleControls().InitComponent();
}

void TeamBuild::CameraAnimationEnded() {
  // With the settings open, both flags stay as they were and the turn is not opened from here.
  if (UiManager::Instance().InGameMenu->IsSettingsOpen()) return;
  BattleManager& battle = BattleManager::Instance();
  battle.SetAttackStateIsReady(true);
  battle.SetAttackState(true);
}

void TeamBuild::BuildRaftHull(int teamIndex) {
  _teams.at(teamIndex).Raft = LaunchPlayerHull(_teams.at(teamIndex).RaftPivot, teamIndex);
}

void TeamBuild::BuildRaftPieces(int teamIndex) { SavedRaft().LoadRaftPieces(_teams.at(teamIndex).Raft, teamIndex); }

void TeamBuild::BuildRaftMembers(int teamIndex) { SavedRaft().LoadRaftCharacters(_teams.at(teamIndex).Raft); }

// Until the tutorial is finished, all three of these steps fall back to the player's own loading.
void TeamBuild::BuildRaftHull_ForAI(int teamIndex) {
  if (!Career::IsTutorialFinished()) return BuildRaftHull(teamIndex);

  // Only the loading screen draws a raft. It stores the choice, and the battle reads the same one
  // back, so the opponent shown is the one fought.
  if (_GameplayType == GameplayType::LoadingScreen) PremadeChoice::Draw().Store();
  m_AiRaft = PremadeChoice::Stored();
  Team& team = _teams.at(teamIndex);
  team.Raft = LaunchPremadeHull(m_AiRaft, team.RaftPivot, teamIndex);
}

void TeamBuild::BuildRaftPieces_ForAI(int teamIndex) {
  if (!Career::IsTutorialFinished()) return BuildRaftPieces(teamIndex);
  // Relies on `m_AiRaft`, which the hull's step has set.
  PlacePieces(*_teams.at(teamIndex).Hull(), m_AiRaft.Build(), teamIndex);
}

void TeamBuild::BuildRaftMembers_ForAI(int teamIndex) {
  if (!Career::IsTutorialFinished()) return BuildRaftMembers(teamIndex);
  PlaceCrew(*_teams.at(teamIndex).Hull(), m_AiRaft.Build());
}

// Leaves `m_AiRaft` alone and does not list the crew; that takes a further call.
void TeamBuild::BuildRaftHull_ForTutorial(int teamIndex, int premadeRaftIndex, int raftMaterial, int raftSize) {
  const PremadeChoice choice{raftMaterial, raftSize, premadeRaftIndex};
  Team& team = _teams.at(teamIndex);
  team.Raft = LaunchPremadeHull(choice, team.RaftPivot, teamIndex);
  PlacePieces(*team.Hull(), choice.Build(), teamIndex);
  PlaceCrew(*team.Hull(), choice.Build());
}

void TeamBuild::TryToGetRealPlayerDataFast(int teamIndex) {
  OnGetEnemyPlayerDataFast(*GameManager::Instance().RealEnemyData, teamIndex);
}

void TeamBuild::OnGetEnemyPlayerDataFast(const UserDataWrapped& data, int teamIndex) {
  const UserData& captain = *data.UserData;
  BattleTopBar().SetRealPlayerEnemyInfos(data.DisplayName, data.Level, kStoredOpponentFlag,
                                         GameTools::GetCharSkinSpriteFromID(captain.PlayerUserAvatar),
                                         Service<KeyValueStore>().GetString(MatchKeys::kClanName));
  // Must precede the crew's set-up below, which hands these weapons out.
  m_RealPlayEnemyWeapon.assign(captain.EquipedWeapons.begin(), captain.EquipedWeapons.end());
  SpawnRaft_EnemyPlayer(captain, teamIndex);
  MainCameraController::Instance().SetupCamera();
  AddRaftCrewMembersToList(teamIndex);
  SetupCrewMembers(teamIndex, false);
}

void TeamBuild::SpawnRaft_EnemyPlayer(const UserData& playerData, int teamIndex) {
  Team& team = _teams.at(teamIndex);
  team.Raft = LaunchStoredRaft(playerData, team.RaftPivot, teamIndex);
}

void TeamBuild::AddRaftCrewMembersToList(int teamIndex) {
  Team& team = _teams.at(teamIndex);
  team.PlayersList = CrewAboard(*team.Raft);
  // Counts those aboard at this moment, so listing again resets the count: four aboard give 4.
  team.TeamHealth = static_cast<int>(team.PlayersList.size());
}

void TeamBuild::SetupCrewMembers(int teamIndex, bool showWeapon) {
  const auto weapons = WeaponsOf(teamIndex, m_RealPlayEnemyWeapon);
  // An empty span stands for no weapons to show.
  MusterCrew(_teams.at(teamIndex).PlayersList, teamIndex, showWeapon ? weapons : weapons.first(0));
}

// Reaches only members already listed, on either side, that are marked as AI; those listed later
// keep their own value.
void TeamBuild::SetAIDifficulty(float diff) {
  for (const Team& team : _teams) {
    for (const Ref<CrewMember>& member : team.Members()) {
      if (member->IsAI) member->SetAIDifficultyMult(diff);
    }
  }
}

void TeamBuild::LoadingScreenTeamBuild() {
  BuildRaftHull(kPlayerSide);
  BuildRaftPieces(kPlayerSide);
  BuildRaftMembers(kPlayerSide);
  AddRaftCrewMembersToList(kPlayerSide);
  SetupCrewMembers(kPlayerSide, true);

  m_FailSafeTimer = 0.f;
  // When no stored opponent is due, the premade one is shown at once and no time is counted.
  m_FailSafeOn = Career::IsTutorialFinished() && MeetsStoredOpponents(Career::FinishedMatches());
  if (!m_FailSafeOn) ShowPremadeOpponent();
}

void TeamBuild::ShowPremadeOpponent() {
  Service<KeyValueStore>().SetInt(MatchKeys::kEnemyType, 0);
  if (const Ref<LoadingVsMenu> screen = LoadingVsMenu::Instance()) screen->SetRandomAiInfos();
  BuildRaftHull_ForAI(kOpponentSide);
  BuildRaftPieces_ForAI(kOpponentSide);
  BuildRaftMembers_ForAI(kOpponentSide);
  AddRaftCrewMembersToList(kOpponentSide);
  SetupCrewMembers(kOpponentSide, true);
}

void TeamBuild::CountFailSafe() {
  m_FailSafeTimer += Time::Delta();
  // Exactly 20 seconds still waits: with steps of half a second, the 40th returns here and the
  // 41st goes on.
  if (m_FailSafeTimer <= kFailSafeSeconds) return;

  // An opponent may be partly built by now. Its hull must go before the premade one takes its
  // place in the team, or both would stand in the scene.
  if (const Ref<SceneObject> unfinished = _teams[kOpponentSide].Raft) {
    unfinished->SetActive(false);
    unfinished->Destroy();
  }
  GameManager::LogWarning("Force search new enemy player");
  // Switched off so that the next update does not count on and replace the premade opponent in
  // turn.
  m_FailSafeOn = false;
  m_FailSafeTimer = 0.f;
  ShowPremadeOpponent();
}

}  // namespace driftshot
