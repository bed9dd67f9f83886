/*
 * Moves the match from one turn to the next through a single timed wait. Update fills a counter at
 * the pace of the current wait and, once it is full, clears the wait and runs the step that
 * follows. The end of a shot flips the side on turn and the camera flies over; its arrival brings
 * either a pause or a shark, then displaced crew walk back one by one, and StartTurn opens the
 * turn. A time-out goes through ChangeRound instead. There is one wait at a time, so beginning
 * another replaces it.
 */
#include "battle/BattleManager.hpp"

#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/TeamBuildManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/MatchSetUp.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {
namespace {

using WaitState = BattleManager::WaitState;

constexpr int kTurnsBetweenSharks = 10;
constexpr int kSecondKillSound = 1;

/// The part of the battle's state that outlives its scene.
struct LastingState {
  std::optional<MatchType> m_BattleState;
};

/// How much of a wait passes in a second.
float PaceOf(WaitState state, bool paused) {
  // A wait ends when its counter reaches 1, so a pace of 2 means half a second and a pace of 1 a
  // full second. At a pace of 0 time alone never ends the wait; something else has to move the
  // state on. A pause freezes two of the waits where they stand, and the others run on through it.
  switch (state) {
    case WaitState::None:
    case WaitState::WaitSharkAttack: return 0.f;
    case WaitState::WaitOnReachedRaft:
    case WaitState::WaitSelectCrewMember: return paused ? 0.f : 2.f;
    case WaitState::WaitOnProjectileDestroyed:
    case WaitState::WaitResetCrewPosition: return 2.f;
    case WaitState::WaitSharkAttackEnd: return 1.f;
  }
  return 0.f;
}

void ForgetTeamAttackShot() {
  TeamAttackAbility& ability = TeamAttackAbility::Instance();
  if (ability.ShotWithTeamAttack()) ability.SetShotWithTeamAttack(false);
}

}  // namespace

// Kept in a service and not in a member, so ResetInstancedData does not touch it.
std::optional<MatchType> BattleManager::BattleType() { return Service<LastingState>().m_BattleState; }

void BattleManager::SetBattleType(std::optional<MatchType> type) {
  const auto nameOf = [](std::optional<MatchType> kind) { return kind ? EnumName(*kind) : std::string_view(); };
  // Logged before the new value is stored, since BattleType still has to give the old one here. An
  // empty type is logged as empty text.
  GameManager::Log("PrevState: {} CurrentState: {}", nameOf(BattleType()), nameOf(type));
  Service<LastingState>().m_BattleState = type;
}

void BattleManager::Initialize() {
  SharkAttackRound = kTurnsBetweenSharks;
  m_MatchesPlayed = Service<KeyValueStore>().GetInt(MatchKeys::kMatchesPlayed);
  ResetInstancedData();
}

void BattleManager::ResetInstancedData() {
  // Clearing the two ending flags lets BeginEnding and OnGameEnded run again, once each, for the
  // new match.
  GameEnded = m_EndingHasBegun = m_ResultIsIn = false;
  AttackStateIsReady = AttackState = false;
  PlayerTeamIndex = kPlayerSide;
  GameRound = SharkRound = 0;
  _WaitState = WaitState::None;
  m_CrewMembersOutOfPosition.clear();
  m_CrewOutOfPosition = m_CrewOutOfPositionOrder = 0;
  TeamPlayerIndex = {0, 0};
  TeamAttackState = {false, false};
  TeamSleep = {-1, -1};
  m_CurrentProjectile = nullptr;
  m_MaxProjectiles = m_KillCounter = m_FloatingRaftPiecesCounter = 0;
  m_LeftExplosiveBarrel = m_RightExplosiveBarrel = false;
  ss_Score = 0;
  ss_FirstHeadshot = false;
  m_LastShotAngle = 0.f;
  m_FirstStrikes = {};

  // When the rule is off, whatever stock there was stays, but BoosterCheck asks the same rule
  // before it takes from it.
  if (Rule_UseBoostersState()) StockAiBoosters();

  UserData& user = Locate::Player().UserVars;
  // Until the tutorial is finished both charges start at zero, including the one kept in the
  // player's data. Afterwards only the opponent's is set here, to a random value.
  if (user.TutorialFinished) {
    m_AiTeamAttackScore = static_cast<float>(Random::Range(0, static_cast<int>(kFullTeamAttack)));
  } else {
    m_AiTeamAttackScore = user.SpecialShotScore = 0.f;
  }
  m_MysteryBoxShouldAppear = Random::Value() <= user.NextMatchMysteryBoxChance;
}

void BattleManager::OnStart() {
  AI_Difficulty = AiSkillAgainst(Career::Level());
  AttackState = false;
}

// The ending's sequences are bound to this object and their callbacks use it, so they must not
// outlive it.
void BattleManager::OnDisable() { KillTweens(this); }

bool BattleManager::IsDead(int side, int slot) const {
  // TeamOf needs a team build and a valid side, so both are tested before it is called.
  if (!_TeamBuild || side < 0 || side >= std::ssize(kBothSides)) return true;
  const Ref<CrewMember> member = TeamOf(side).Member(slot);
  return !member || member->isDead;
}

std::vector<Ref<CrewMember>> BattleManager::GetCrewMembers(int side) const {
  std::vector<Ref<CrewMember>> living = TeamOf(side).Members();
  std::erase_if(living, [](const Ref<CrewMember>& member) { return member->isDead; });
  return living;
}

// Starts the counter afresh, so no progress carries over from a wait that was cut short.
// SetWaitState changes the state but leaves the counter alone.
void BattleManager::BeginWait(WaitState state) {
  _WaitState = state;
  WaitCounter = 0.f;
}

void BattleManager::Update() {
  const float pace = PaceOf(_WaitState, m_PauseBattleProcess);
  WaitCounter += pace * Time::Delta();
  // At a pace of 2, frames of 0.125 seconds add 0.25 each, and the wait ends on the fourth.
  if (pace == 0.f || WaitCounter < 1.f) return;

  const WaitState ended = _WaitState;
  // Cleared before the step runs, because the step may begin a wait of its own, as
  // CheckCrewPositions does. Clearing afterwards would wipe that one out.
  BeginWait(WaitState::None);
  OnWaitEnded(ended);
}

void BattleManager::OnWaitEnded(WaitState state) {
  switch (state) {
    case WaitState::WaitOnProjectileDestroyed: return ChangeTurnAfterShot();
    case WaitState::WaitOnReachedRaft:
    // The marks of the turn that is over go first, since CheckCrewPositions starts the next turn
    // at once when nobody is displaced.
    case WaitState::WaitSharkAttackEnd: m_ShotWithTeamAttack = m_TimerHasEnded = false; return CheckCrewPositions();
    case WaitState::WaitResetCrewPosition: return CrewChangePositionOrder();
    case WaitState::WaitSelectCrewMember: return StartTurn();
    case WaitState::None:
    case WaitState::WaitSharkAttack: return;
  }
}

void BattleManager::ChangeTurnAfterShot() {
  // The tutorial's script decides who is next.
  if (!Career::IsTutorialFinished()) return CheckCrewPositions();

  const bool againstBoss = IsBossModeStored();
  // IsPlayersTurn still speaks of the side that shot, so this has to come before the flip. The
  // player's own shot at a boss is the one case that keeps the mark.
  if (!againstBoss || !IsPlayersTurn()) ForgetTeamAttackShot();
  TeamRound = OtherSide(TeamRound);
  if (!againstBoss) MainCameraController::Instance().SetTarget(TeamOf(TeamRound).RaftPivot, CameraState::MoveToRaft);
}

// ControllerAllCrew is cleared before the turn passes, because StartTurn reads it and would
// otherwise give the next turn to a whole crew.
void BattleManager::TimerEnded() {
  m_TimerHasEnded = true;
  // The player's team attack stays armed for the next turn, but the shot in between is no part of it.
  if (std::exchange(ControllerAllCrew, false)) TeamAttackAbility::Instance().StopTeamAttack();
  ChangeRound();
}

void BattleManager::ChangeRound() {
  AttackState = false;
  m_ShotWithTeamAttack = false;
  _TeamBuild->RemoveSwapPositionsUI();
  ForgetTeamAttackShot();
  // Has to precede the flip: a pending retry reads TeamRound when it resumes, and would act for
  // the other side.
  CancelAiTurn();
  StopCrewControllers();

  TeamRound = OtherSide(TeamRound);
  MainCameraController::Instance().SetTarget(TeamOf(TeamRound).RaftPivot,
                                             IsBossMatch() ? CameraState::MoveToBoss : CameraState::MoveToRaft);

  InGameControlsComponent& controls = BattleControls();
  UiManager::Instance().InGameMenu->ShowZoomButton(false);
  if (controls.ActionButtonIndex() == InGameControlsComponent::kSwapAction)
    controls.SetActionButtonIndex(InGameControlsComponent::kWeaponAction);
  IncreaseGameRound();
  if (Career::IsTutorialFinished()) {
    controls.UpdateBottomButtonsCanvasGroups(0.f, false, false);
    controls.UpdateActionButtonBackground();
  }
}

void BattleManager::StopTurnCounter() { _TeamBuild->_turnTimer->StopCounter(); }

void BattleManager::IncreaseGameRound() {
  constexpr std::array kKillFeats{SS_Types::Kill, SS_Types::DoubleKill, SS_Types::TribleKill};

  m_ShootWithBooster = false;
  ++GameRound;
  if (IsPlayersTurn()) {
    // The range check also guards the index: 2 kills pick entry 1, the double kill, while 0 or 4
    // award nothing.
    const bool isFeat = m_KillCounter >= 1 && m_KillCounter <= std::ssize(kKillFeats);
    if (isFeat) SpecialShot_Enum(TeamRound, OtherSide(TeamRound), kKillFeats[m_KillCounter - 1]);
    MissionsManager::Instance().OnRoundFinish();
  }
  // Rounds played in the tutorial bring the shark no nearer.
  if (Career::IsTutorialFinished()) ++SharkRound;
  m_KillCounter = 0;
}

void BattleManager::OnReachRaft() {
  if (SharkRound != SharkAttackRound) return BeginWait(WaitState::WaitOnReachedRaft);

  // Stepping back by one turn brings the shark again in the next, under the other raft.
  SharkRound = Fm_irstSharkAttack ? 1 : SharkRound - 1;
  // With the flag unset, a count of 10 drops to 9 and the next counted round makes it 10 again.
  // With it set, the count drops to 1 and needs nine more rounds. Sharks therefore come in pairs
  // on successive counts.
  Fm_irstSharkAttack = !Fm_irstSharkAttack;
  BeginWait(WaitState::WaitSharkAttack);
  OnSharkAttack();
}

void BattleManager::CheckCrewPositions() {
  m_CrewMembersOutOfPosition.clear();
  for (const int side : kBothSides) {
    for (const Ref<CrewMember>& member : GetCrewMembers(side)) {
      if (member->IsOutOfPosition()) m_CrewMembersOutOfPosition.push_back(member);
    }
  }
  // One number counts the walks still to finish, the other is the index of the next walker. For
  // three displaced members they start at 3 and 0, and read 2 and 1 once the first has arrived.
  m_CrewOutOfPosition = static_cast<int>(m_CrewMembersOutOfPosition.size());
  m_CrewOutOfPositionOrder = 0;

  if (m_CrewMembersOutOfPosition.empty()) return StartTurn();
  OnResetCrewPosition();
}

void BattleManager::CrewChangePositionOrder() {
  if (m_CrewOutOfPositionOrder >= std::ssize(m_CrewMembersOutOfPosition)) return;

  // The order moves on first, because a walk that fails is over before the call returns.
  const Ref<CrewMember> walker = m_CrewMembersOutOfPosition[m_CrewOutOfPositionOrder++];
  // A member who died while queueing counts as arrived; otherwise the queue would stop at that
  // place and the turn would never start.
  if (!walker || walker->isDead) {
    CrewMemberReachedInitialPosition();
  } else if (walker->IsOldPositionDestroyed()) {
    _TeamBuild->SetNewPosition(walker);
  } else {
    _TeamBuild->SetInitialPosition(walker);
  }
}

void BattleManager::OnWalkEnded(const CrewMember& walker) {
  // The order has already moved past the walker under way, hence the step back. At 0 nobody is
  // awaited, and the test below stops before it indexes the list.
  const int awaited = m_CrewOutOfPositionOrder - 1;
  if (awaited >= 0 && m_CrewMembersOutOfPosition[awaited].Get() == &walker) CrewMemberReachedInitialPosition();
}

void BattleManager::CrewMemberReachedInitialPosition() {
  // A report that comes after the last arrival would otherwise begin the wait for the turn a
  // second time.
  if (m_CrewOutOfPosition == 0) return;
  if (--m_CrewOutOfPosition > 0) return CrewChangePositionOrder();

  m_CrewOutOfPositionOrder = 0;
  m_CrewMembersOutOfPosition.clear();
  BeginWait(WaitState::WaitSelectCrewMember);
}

void BattleManager::StartTurn() {
  if (ControllerAllCrew) {
    CrewSelection();
  } else {
    PlayerSelection();
  }
}

void BattleManager::ReduceTeamHealth(int side) {
  const int living = --TeamOf(side).TeamHealth;
  CheckTeamHealth(side);
  // Deaths on the side that is on turn are not counted as kills. The sound belongs to exactly the
  // second kill, so a third does not repeat it.
  if (side != TeamRound && ++m_KillCounter == 2) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayIndexSound(sound._Sfx.SfxMainSounds, kSecondKillSound);
  }
  if (side == kPlayerSide && living < 2) BattleControls().ChangeCharacterOrderButtonStatus(false);
}

}  // namespace driftshot
