/*
 * Follows a shot from the setting of its projectile to the end of the turn, and rewards the
 * special ones. SetCurrentProjectile takes the new projectile, and OnProjectileDestroyed counts
 * the landings until none is left in m_MaxProjectiles. FinishShot then either advances the round
 * or, in the tutorial, moves the lesson forward or back. SpecialShot_Enum stands beside this path
 * and adds score, a notice and a mission tally for the player's shots.
 */
#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MatchLessons.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/FloatDamage.hpp"
#include "battle/setup/MatchSetUp.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "core/singletons/Provided.hpp"
#include "crew/weapons/Projectile.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MissionsManager.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

/// Time to see where a shot has landed.
constexpr float kLingerOnImpact = 0.5f;

// One row of the table below. A null tally means that the shot brings points and a notice but
// counts for no mission.
struct SpecialShot {
  int SS_Point;
  const char* textKey;
  void (MissionsManager::*tally)() = nullptr;
  bool countsAgainstBoss = false;
};

/// In the order of `SS_Types`.
constexpr SpecialShot kSpecialShots[] = {
    {3, "SPECIAL_SHOT_High Angle Hit", &MissionsManager::HighAngleHit, true},
    {5, "SPECIAL_SHOT_First Headshot!", &MissionsManager::FirstHeadshot},
    {5, "SPECIAL_SHOT_Kill!", &MissionsManager::OneShotKill},
    {25, "SPECIAL_SHOT_Double Kill!", &MissionsManager::OneShotDoubleKill},
    {50, "SPECIAL_SHOT_Triple Kill!", &MissionsManager::OneShotTripleKill},
    {1, "SPECIAL_SHOT_Shark Hit!"},
    {1, "SPECIAL_SHOT_Seagull Hit!"},
    {15, "SPECIAL_SHOT_Raft Sink!"},
    {1, "SPECIAL_SHOT_Team Kill!", &MissionsManager::FriendlyKill},
    {1, "SPECIAL_SHOT_Friendly Fire!", &MissionsManager::FriendlyShot, true},
};

}  // namespace

void BattleManager::SetCurrentProjectile(Ref<SceneObject> projectile) {
  // Kept before the training check, since BlockInputOnCurrentProjectile needs the projectile in
  // the lessons too.
  m_CurrentProjectile = projectile;
  // Nothing may break into the lessons, which also fill the match after the tutorial's.
  if (Career::IsInTraining()) return;
  RollBarrel();
  RollMysteryBox();
}

void BattleManager::BlockInputOnCurrentProjectile(bool blocked) {
  if (!m_CurrentProjectile) return;
  if (const Ref<Projectile> projectile = m_CurrentProjectile->Get<Projectile>()) projectile->m_BlockTap = blocked;
}

void BattleManager::HardResetProjectilesValues() {
  // At zero, OnProjectileDestroyed returns at once, so a projectile that lands after the reset
  // cannot finish a shot.
  m_MaxProjectiles = 0;
  m_CurrentProjectile = nullptr;
  m_ShootWithBooster = false;
}

void BattleManager::OnProjectileDestroyedWithDelay(bool hitOpponent) {
  After(kLingerOnImpact, [this, hitOpponent] { OnProjectileDestroyed(hitOpponent); });
}

void BattleManager::NoteFirstStrike(int side, int struckSide, bool struckCrew) {
  FirstStrikes& strikes = m_FirstStrikes.at(side);
  // The side is compared first, so struckCrew matters only when a side hits itself.
  ++(struckSide != side ? strikes.otherSide : struckCrew ? strikes.ownCrew : strikes.ownRaft);
}

void BattleManager::OnProjectileDestroyed(bool hitOpponent) {
  if (m_MaxProjectiles <= 0) return;
  // While the whole crew shoots, nothing more happens until the counter, which OnCrewShoot lowers
  // as well, is used up. The projectile count then becomes 1, so that the decrement at the end
  // brings it to 0 and finishes the attack once.
  if (ControllerAllCrew) {
    if (--m_CrewCounterProjectiles > 0) return;
    ControllerAllCrew = false;
    m_MaxProjectiles = 1;
  }

  _FixedProjectileType = FixedProjectileType::None;
  // Finds its raft through TeamRound, so it must run before FinishShot, which may advance the
  // round.
  WreckTargetRaft();
  // With three projectiles the count goes 2, 1, 0, and only the last landing's hitOpponent reaches
  // FinishShot.
  if (--m_MaxProjectiles == 0) FinishShot(hitOpponent);
}

void BattleManager::WreckTargetRaft() {
  constexpr float kWholeHealth = 100.f;
  const Ref<Raft> hull = TeamOf(OtherSide(TeamRound)).Hull();
  // The exchange stands before the hull test, so the request is cleared even when there is no hull
  // and cannot carry over to a later shot.
  if (std::exchange(DestroyAllRaftPiecesAtHit, false) && hull) hull->DestroyAllRaftPiecesAtHit(kWholeHealth, true);
  if (std::exchange(DestroyAllRaftCharactersAtHit, false) && hull) hull->DestroyAllRaftCharactersAtHit();
}

void BattleManager::FinishShot(bool hitOpponent) {
  if (Career::IsTutorialFinished()) {
    IncreaseGameRound();
    return BeginWait(WaitState::WaitOnProjectileDestroyed);
  }

  MatchLessons& tutorial = Provided<MatchLessons>();
  // A task that demands a hit is taken back a step after a miss; other tasks are completed
  // wherever the shot went.
  if (tutorial.GetCurrentTaskMustHitOpponent() && !hitOpponent) {
    tutorial.RevertStep();
  } else {
    tutorial.StepCompleted();
  }
}

void BattleManager::SpecialShot_Enum(int shootingSide, int hitSide, SS_Types kind) {
  if (shootingSide != PlayerTeamIndex || !Career::IsTutorialFinished()) return;
  if (kind == SS_Types::FirstHeadshot) {
    // The first headshot uses up the flag even if the next test denies it a reward, so a later one
    // earns nothing either.
    const bool isFirst = !std::exchange(ss_FirstHeadshot, true);
    if (!isFirst || hitSide == shootingSide || !IsPlayersTurn()) return;
  }
  // The enum value is the index into the table, so a new kind needs its row at the same position.
  const SpecialShot& shot = kSpecialShots[static_cast<int>(kind)];
  // Against a boss only the high angle hit and friendly fire get past this.
  if (IsBossMatch() && !shot.countsAgainstBoss) return;

  ss_Score += shot.SS_Point;
  UiManager::Instance().InGameMenu->AddSpecialShotUI(shot.SS_Point, shot.textKey);
  if (shot.tally) (MissionsManager::Instance().*shot.tally)();
}

// Creates a new number for each call, so blows in quick succession do not overwrite one another's
// text.
void BattleManager::ShowFloatDamage(Vec2 position, float amount, bool isHeal) {
  const Template& number = GameManager::Instance().Templates->FloatDamagePrefab;
  number.Instantiate({.position = position})->Get<FloatDamage>()->SetupText(amount, isHeal);
}

void BattleManager::ShowFloatDamageClanMember(Vec2 position, const std::string& name, float amount, bool isHeal) {
  const Template& number = GameManager::Instance().Templates->FloatDamageClanMemberPrefab;
  number.Instantiate({.position = position})->Get<FloatDamageClanMember>()->SetupText(name, amount, isHeal);
}

}  // namespace driftshot
