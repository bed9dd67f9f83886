/*
 * Leads each turn from its start to the shot that ends it. PlayerSelection applies timed damage,
 * pauses if any struck, and hands over to ContinuePlayerSelectionProcess, which ends the match or
 * starts the player's or the opponent's move. TeamPlayerIndex holds the active slot of each side,
 * and ControllerAllCrew tells whether the whole crew shoots together. OnCrewShoot closes the move
 * by stopping the counter and clearing AttackState, for a team attack only once its counter has
 * run out.
 */
#include "battle/BattleManager.hpp"
#include "battle/BattleRules.hpp"
#include "battle/Career.hpp"
#include "battle/MatchLessons.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "battle/screen/widgets/TurnTimerUI.hpp"
#include "core/GameManager.hpp"
#include "core/singletons/Provided.hpp"
#include "crew/CrewMember.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

/// Time to watch the acid bite.
constexpr float kPauseAfterTimedDamage = 2.f;
constexpr int kLastSlot = kRaftCrewSize - 1;

void ShowPlayerControls() {
  if (!Career::IsTutorialFinished()) return;
  BattleControls().UpdateActionButtonBackground();
  BattleControls().UpdateBottomButtonsCanvasGroups(1.f, true, true);
}

}  // namespace

void BattleManager::PlayerSelection() {
  m_TimerHasEnded = false;
  // The result is kept because it decides below whether the turn pauses for two seconds or goes
  // straight on.
  const bool struck = StrikeWithTimedDamage();
  StopCrewControllers();
  if (struck) {
    After(kPauseAfterTimedDamage, [this] { ContinuePlayerSelectionProcess(); });
  } else {
    ContinuePlayerSelectionProcess();
  }
}

bool BattleManager::StrikeWithTimedDamage() {
  bool anyStruck = false;
  for (const Ref<CrewMember>& member : TeamOf(TeamRound).Members()) {
    // The dead take no more timed damage, so one member cannot be reported as killed twice.
    if (member->health <= 0.f) continue;
    const auto [struck, killed] = member->CheckForTimedDamage();
    anyStruck |= struck;
    // An opponent who dies of it in the opponent's own turn counts as the player's kill. The hit
    // side is read only for headshots, so it makes no difference here.
    if (killed && !IsPlayersTurn()) SpecialShot_Enum(kPlayerSide, kPlayerSide, SS_Types::Kill);
  }
  for (const Ref<Raft>& part : TeamOf(TeamRound).RaftPivot->GetAllInChildren<Raft>()) {
    // The right side of |= is evaluated even when the flag is already true, so every part gets its
    // damage. A short-circuiting || would skip the parts after the first one struck.
    anyStruck |= part->CheckForTimedDamage();
  }
  return anyStruck;
}

void BattleManager::ContinuePlayerSelectionProcess() {
  // Tested after the timed damage, because that may have decided the match.
  if (GameEnded) {
    BattleControls().ShowSettingsButton(false);
    BattleControls().ShowEmojiButton(false);
    return m_WinTeam == WinTeam::Left_0 ? WinSequence() : LoseSequence();
  }

  if (Career::IsTutorialFinished()) {
    SetRoundTurnCounter();
    BattleControls().AllowAttack();
  }
  // Comes before the shoot checks, so that the fixed target of round 0 and the filled team attack
  // of round 4 are in place when the opponent acts.
  CheckTutorialSteps();
  if (IsPlayersTurn()) {
    PlayerShootCheck();
  } else {
    AIShootCheck();
  }
}

void BattleManager::SetRoundTurnCounter() {
  if (IsPlayersTurn()) {
    _TeamBuild->_turnTimer->StartCounter("Your Turn", "INGAME_YOUR_TURN");
  } else {
    _TeamBuild->_turnTimer->StartCounter("Enemy Turn", "INGAME_ENEMY_TURN");
  }
}

void BattleManager::CheckTutorialSteps() {
  if (GameEnded || Career::FinishedMatches() != kLessonMatch) return;

  // The opponent begins this match, so the odd rounds are the player's.
  MatchLessons& tutorial = Provided<MatchLessons>();
  // Marks a lesson as shown and tells whether it was new. It is called only after the round has
  // matched, so a flag stays untouched until its own round, and a second pass through that round
  // shows nothing again.
  const auto isFirstTime = [](bool& shown) { return !std::exchange(shown, true); };
  if (GameRound == 0 && isFirstTime(m_Rule_Match2_AiFixedShot)) {
    const Ref<CrewMember> target = TeamOf(kPlayerSide).Member(kLastSlot);
    if (target) SetFixedHitPosition(target->Object());
  } else if (GameRound == 1 && isFirstTime(m_Rule_Match2_PlayerPressSwipeButton)) {
    AttackState = false;
    tutorial.ShowTutorialMoveCharacter();
  } else if (GameRound == 3 && isFirstTime(m_Rule_Match2_TeamAttack)) {
    AttackState = false;
    tutorial.ShowTutorialTeamAttackPt1();
  } else if (GameRound == 4) {
    // This round and the next have no flag, so their steps run on each pass.
    FillUpAITeamAttack();
  } else if (GameRound == 5) {
    AttackState = false;
    tutorial.ShowTutorialTeamAttackPt2();
  }
}

void BattleManager::PlayerShootCheck() {
  // A team attack that ran out of time is still owed.
  if (TeamAttackState[PlayerTeamIndex]) return TeamAttackAbility::Instance().UseTeamAttack(false);

  // A reference, so the search below changes the stored slot. It starts only if the active member
  // is dead and goes down from the last slot to the first one alive: with slots 1 and 2 dead it
  // ends on 0. If all are dead the slot stays as it was, and nobody is given control.
  int& active = TeamPlayerIndex[TeamRound];
  for (int slot = kLastSlot; slot >= 0 && IsDead(TeamRound, active); --slot) {
    if (!IsDead(TeamRound, slot)) active = slot;
  }
  if (!IsDead(TeamRound, active)) ActiveMember()->ControllPlayerState(true);

  ShowPlayerControls();
  TeamAttackAbility::Instance().OfferIfReady();
}

void BattleManager::CrewSelection() {
  const std::vector<Ref<CrewMember>> crew = GetCrewMembers(TeamRound);
  m_CrewCounterShots = static_cast<int>(TeamOf(TeamRound).PlayersList.size());
  // The counter that OnCrewShoot and OnProjectileDestroyed lower until the team attack is over.
  m_CrewCounterProjectiles = static_cast<int>(crew.size());
  for (const Ref<CrewMember>& member : crew) member->ControllPlayerState(true);
  if (crew.size() == 1) crew.front()->StopEffects(0.f);

  if (IsPlayersTurn()) {
    ShowPlayerControls();
  } else {
    ShootWithRandomMember();
  }
}

void BattleManager::ShootWithRandomMember() {
  const std::vector<int> slots = ShuffledLivingSlots(TeamRound);
  if (slots.empty()) return;

  // Fetched before the slot changes, so that the member who steps back can still be disarmed.
  const Ref<CrewMember> previous = ActiveMember();
  TeamPlayerIndex[TeamRound] = slots.front();
  if (previous && previous != ActiveMember()) {
    previous->RemoveWeapon();
    previous->ControllPlayerState(false);
  }
  ActiveMember()->AiShoot();
}

void BattleManager::SetTeamAttackState(int side, bool state) {
  // Sets the side's own state and the shared flag together; a side out of range throws in at().
  TeamAttackState.at(side) = ControllerAllCrew = state;
  // The opponent's attack runs as a routine, and the buttons further down belong to the player
  // alone.
  if (side != PlayerTeamIndex) {
    if (state) m_AiRoutine = StartRoutine(AI_ControllAllCrewMembers());
    return;
  }

  if (state) CrewSelection();
  BattleControls().ShowWalkButton(!state);
  BattleControls().ChangeCharacterOrderButtonStatus(!state && TeamOf(kPlayerSide).TeamHealth > 1);
}

void BattleManager::SelectPlayer(Ref<CrewMember> member) {
  // Takes control away from everyone, the chosen member included, so it must come before control
  // is given.
  HideAllPlayerWeapons();
  member->ControllPlayerState(true);
  TeamPlayerIndex[TeamRound] = GetCorrectCrewIndex(*member);
}

int BattleManager::GetCorrectCrewIndex(const CrewMember& member) {
  // Searches from the last slot down and stops at 0 without comparing it, so an id that is not in
  // the order also gives 0.
  int slot = kLastSlot;
  while (slot > 0 && GameManager::Instance().CrewIdOrder[slot] != member.m_CrewID) --slot;
  return slot;
}

void BattleManager::ChangeCrewOrder() {
  HideAllPlayerWeapons();
  int& active = TeamPlayerIndex[TeamRound];
  // The number of tries is bounded, so a crew with nobody alive ends the loop. With three slots
  // and slot 1 active it tries 2, 0 and then 1 again, which lets a sole survivor keep the turn.
  for (int tries = 0; tries < kRaftCrewSize; ++tries) {
    active = (active + 1) % kRaftCrewSize;
    if (!IsDead(TeamRound, active)) return ActiveMember()->ControllPlayerState(true);
  }
}

void BattleManager::HideAllPlayerWeapons() {
  for (const int side : kBothSides) {
    for (const Ref<CrewMember>& member : TeamOf(side).Members()) {
      member->ControllPlayerState(false);
      member->ResetAimToCenter();
      member->RemoveWeapon();
    }
  }
}

int BattleManager::StopCrewControllers() {
  // The lessons decide for themselves when control ends, so in the tutorial nobody is stopped and
  // the count is 0.
  if (!Career::IsTutorialFinished()) return 0;

  int stopped = 0;
  for (const int side : kBothSides) {
    for (const Ref<CrewMember>& member : GetCrewMembers(side)) {
      member->ControllPlayerState(false);
      member->TimeEnded();
      ++stopped;
    }
  }
  return stopped;
}

void BattleManager::OnCrewShoot() {
  if (!Career::IsTutorialFinished()) {
    MatchLessons& tutorial = Provided<MatchLessons>();
    if (tutorial.GetCurrentTaskCompleteOnShot()) tutorial.StepCompleted();
  }

  StopTurnCounter();
  if (ControllerAllCrew) {
    // AttackState stays set until the last of the crew has been counted, so the others can still
    // shoot.
    if (--m_CrewCounterProjectiles > 0) return;
    if (TeamOf(kPlayerSide).TeamHealth > 1) TeamAttackAbility::Instance().UsedTeamAttack(false);
    // Also clears ControllerAllCrew, so landings after this take the ordinary path in
    // OnProjectileDestroyed.
    SetTeamAttackState(TeamRound, false);
  }
  AttackState = false;
}

void BattleManager::SetFireSequence(bool) {
  for (const Ref<CrewMember>& member : TeamOf(kPlayerSide).Members()) member->SetFireSequence(false);
}

// Stops the running turn first, so that neither the counter nor the opponent acts in between. The
// health is zero before CheckTeamHealth looks at it, and PlayerSelection comes last because its
// continuation is what tests GameEnded and plays the ending.
void BattleManager::InstaWin() {
  for (const Ref<CrewMember>& member : TeamOf(kOpponentSide).Members()) member->Object().Destroy();
  StopTurnCounter();
  CancelAiTurn();
  TeamRound = kOpponentSide;
  TeamOf(kOpponentSide).TeamHealth = 0;
  CheckTeamHealth(kOpponentSide);
  PlayerSelection();
}

}  // namespace driftshot
