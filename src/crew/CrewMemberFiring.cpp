/*
 * Turns a fire command into projectiles, for the player and for the AI. BeginFireCommand stops the
 * turn counter and returns the planned shots, and one routine per shot registers, waits for its
 * delay, launches and announces. The player's routine adds the help against misses, the fixed aim
 * of the lessons and the m_FireSequence lock. The battle counts the ends of registered
 * projectiles, so a shot that finds no muzzle after its delay must still be reported as ended.
 */
#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "battle/setup/MatchKeys.hpp"
#include "core/Layers.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/aiming/FireSequence.hpp"
#include "crew/weapons/ShieldController.hpp"
#include "crew/weapons/Weapon.hpp"
#include "crew/weapons/WeaponAbilityManager.hpp"
#include "crew/weapons/WeaponTrajectory.hpp"
#include "data/Locate.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {
namespace {

constexpr int kAiMultiball = 5;
constexpr int kMultiballCount = 3;
constexpr int kFirstMatchWithTeamAttack = 2;

constexpr float kAiMachineGunPower = 20.f;
/// At the steepest aim, this carries the lessons' shot to the other raft.
constexpr float kFixedAimPower = 14.511f;
constexpr float kHideWeaponDelay = 2.f;
constexpr float kEffectStopDelay = 0.5f;

constexpr float kHealShare = 0.1f;
constexpr float kShownHeal = 10.f;
constexpr float kHealScatter = 0.5f;

constexpr float kLaserProbeRadius = 0.3f;
constexpr float kLaserProbeLength = 5.f;

// The odds of a creature's help, in percent.
constexpr float kBeginnerAssistChance = 80.f;
constexpr float kSeagullChance = 70.f;
constexpr float kSharkChance = 50.f;

}  // namespace

bool CrewMember::ShootWithWeapon(int teamIndex) { return Weapon::ShootWithWeapon(teamIndex); }

// A member's special ability counts only while the team shoots with its weapons; otherwise the
// shot is Normal. The branches on ability in the firing code go through this check.
WeaponAbility CrewMember::ShotAbility() const {
  return ShootWithWeapon(m_TeamIndex) ? m_Helper->WeaponAbility : WeaponAbility::Normal;
}

int CrewMember::GetProjectilesCounter(int teamIndex) const {
  if (ShootWithWeapon(m_TeamIndex)) return static_cast<int>(FireSequence(m_Helper->WeaponAbility, IsAI).size());

  const BattleManager& battle = BattleManager::Instance();
  if (teamIndex != battle.State().PlayerTeamIndex)
    return battle.State().m_AiBoosterIndex == kAiMultiball ? kMultiballCount : 1;
  // The button index is brought into range and then made zero-based: 2 reads slot 1, while 0 or
  // less reads slot 0.
  const int slot = std::clamp(BattleControls().ActionButtonIndex(), 1, InGameControlsComponent::kBoosterCount) - 1;
  return Locate::Player().UserVars.EquipedBoosters[slot] == "MULTIBALL" ? kMultiballCount : 1;
}

// Tells whether a raft or another character lies within 5 units of the muzzle. The member's own
// collider is left out, since the probe may start inside it. The turn rotates the probe, so other
// directions can be tried without moving the arm. Without a muzzle nothing is blocked.
bool CrewMember::LaserRayState(float turn) const {
  const auto muzzle = Muzzle();
  if (!muzzle) return false;
  const auto hits = Physics::CircleCastAll(muzzle->Position2D(), kLaserProbeRadius, Rotated(-muzzle->Up(), turn),
                                           kLaserProbeLength, {Layers::Raft, Layers::Character});
  return std::ranges::any_of(hits, [this](const Hit& hit) { return hit.collider != m_Collider; });
}

std::vector<PlannedShot> CrewMember::BeginFireCommand(bool byAi) {
  BattleManager& battle = BattleManager::Instance();
  // A shot may leave some time after the command, and the turn must not run out in between.
  battle.StopTurnCounter();
  const WeaponAbility ability = ShotAbility();
  // Set before the routines start, because they read it: it keeps the other crew controllers
  // running and leaves out the camera shake.
  if (battle.State().ControllerAllCrew || ability == WeaponAbility::Laser) battle.SetShotWithTeamAttack(true);
  // Healing belongs to the command, not to the projectiles, so it happens once however many shots
  // are planned.
  if (ability == WeaponAbility::Heal) HealCrew();
  return FireSequence(ability, byAi);
}

void CrewMember::FirePlayerShots() {
  if (Career::IsTutorialFinished() && Career::FinishedMatches() >= kFirstMatchWithTeamAttack) {
    TeamAttackAbility::Instance().ActivateTeamAttackUseButton(false, 0.f);
  }
  // A healer's shot leaves half a second later, and neither the shot nor the shooter may be changed meanwhile.
  if (Career::IsTutorialFinished()) {
    CrewLinks::ShowBottomButtons(false);
    // In a team attack the mates have still to see this frame's release.
    if (!BattleManager::Instance().State().ControllerAllCrew) BattleManager::Instance().SetAttackState(false);
  }
  // From here on SetDamage refuses blows to the shooter.
  m_FireSequence = true;
  // Brings the trajectory up to the pose of the release, since FireProjectile takes its angle and
  // the help against misses from it.
  PreviewShot();
  for (const PlannedShot& shot : BeginFireCommand(false)) StartRoutine(FireProjectile(shot));
}

void CrewMember::FireAiShots(float fixedShotPower) {
  for (const PlannedShot& shot : BeginFireCommand(true)) StartRoutine(FireProjectileAI(shot, fixedShotPower));
}

void CrewMember::HealCrew() {
  BattleManager& battle = BattleManager::Instance();
  for (const auto mate : battle.GetCrewMembers(m_TeamIndex)) {
    // The share is taken from the healer's maxHealth, not the mate's. With 100, each mate gains
    // 10, the number shown.
    mate->SetHealer(maxHealth * kHealShare);
    battle.ShowFloatDamage(mate->Object().Position2D() + kHealScatter * Random::InsideUnitCircle(), kShownHeal, true);
  }
  WeaponAbilityManager::Instance().PlayHealEffect(m_TeamIndex);
}

// Runs before the shot's delay, so the battle knows how many projectiles to wait for before one
// can end. Only the first shot sets the number, which covers the whole sequence.
void CrewMember::RegisterShot(const PlannedShot& shot) {
  if (shot.firstProjectile) BattleManager::Instance().SetMaxTargets(GetProjectilesCounter(m_TeamIndex));
  canFire = false;
  canControll = false;
}

Routine CrewMember::FireProjectile(PlannedShot shot) {
  BattleManager& battle = BattleManager::Instance();
  RegisterShot(shot);
  battle.SetCurrentWeaponId(m_CurWeaponID);
  co_await Seconds(shot.delay);

  const bool isLaser = ShotAbility() == WeaponAbility::Laser;
  // Asked once per sequence, and before the launch, because AskForAssists may also change
  // ShootPower.
  const MissAssists assists = shot.firstProjectile ? AskForAssists() : MissAssists{};
  if (battle.State().TeamRound == kPlayerSide && battle.State().PlayerFixedAim) {
    SetAimPose(0.f);
    ShootPower = kFixedAimPower;
    // The pose set above reaches the muzzle only when the animator has run, so the launch is put
    // off to the end of the frame.
    StartRoutine(ShootAutoAimWithDelay(assists));
  } else {
    // A machine gun ignores the length of the pull and fires at full power.
    if (ShotAbility() == WeaponAbility::MachineGun) ShootPower = BattleManager::GetMaxShotPower();
    const bool launched = static_cast<bool>(Muzzle());
    if (launched) Launch(ShootPower, _WeaponTrajectory->Object().Angle(), assists, shot.cameraFollow);
    // The lock is lifted even if this shot found no muzzle, or the member would go on refusing
    // damage.
    if (shot.lastProjectile) m_FireSequence = false;
    if (shot.lastProjectile && Career::IsTutorialFinished()) HideWeaponSoon();
    CentreAimSoon();
    AnnounceShot(shot, launched);
  }

  if (!battle.State().m_ShotWithTeamAttack) battle.StopCrewControllers();
  // Keeps the line of this shot as ghost dots, which the next pull shows beside the live guide.
  if (isLaser) {
    m_Helper->UpdateLazerAim();
  } else {
    m_Helper->UpdateGhostAim();
  }
  HideAimGuides();
}

Routine CrewMember::FireProjectileAI(PlannedShot shot, float fixedShotPower) {
  RegisterShot(shot);
  co_await Seconds(shot.delay);

  // A fixed power of 0 means that none was given, and the member's own ShootPower is used.
  float power = fixedShotPower != 0.f ? fixedShotPower : ShootPower;
  if (ShotAbility() == WeaponAbility::MachineGun) power = kAiMachineGunPower;
  const auto muzzle = Muzzle();
  if (muzzle) Launch(power, muzzle->Angle(), {}, shot.cameraFollow);
  if (shot.lastProjectile) HideWeaponSoon();
  AnnounceShot(shot, static_cast<bool>(muzzle));
}

Routine CrewMember::ShootAutoAimWithDelay(MissAssists assists) {
  co_await EndOfFrame();

  const bool launched = static_cast<bool>(Muzzle());
  // Computed again because the trajectory still describes the pose from before the fixed aim.
  PreviewShot();
  if (launched) Launch(ShootPower, _WeaponTrajectory->Object().Angle(), assists, true);
  HideWeapon();
  CentreAimSoon();
  AnnounceShot({.firstProjectile = false}, launched);
}

void CrewMember::Launch(float power, float rotation, const MissAssists& assists, bool cameraFollow) {
  BattleManager& battle = BattleManager::Instance();
  // Lets the shot leave without striking the shooter's own shield.
  if (m_CurrentShield) m_CurrentShield->DisableCollider();
  if (!m_CurrentShield && ShootWithWeapon(m_TeamIndex)) {
    WeaponAbilityManager::Instance().ApplyShootEffect(this);
  } else {
    StopEffects(kEffectStopDelay);
  }
  battle.SetLastShotAngle(angle);

  if (ShotAbility() == WeaponAbility::MachineGun) {
    // Rolled per projectile, so the balls of one burst spread. With an angle of 5, a rotation of
    // 30 ends up between 25 and 35.
    rotation += Random::Range(-battle.GetMachineGunAngle(), battle.GetMachineGunAngle());
  }
  spawnedWeapon->Get<Weapon>()->Fire(power, m_TeamIndex, rotation, assists.seagull, assists.shark, assists.sharkPoint,
                                     this, cameraFollow);
  anim->SetTrigger(CrewAnimation::Recoil);
}

void CrewMember::AnnounceShot(const PlannedShot& shot, bool launched) {
  BattleManager& battle = BattleManager::Instance();
  if (!battle.State().m_ShotWithTeamAttack) {
    MainCameraController::Instance().ShakeLow();
    MainCameraController::Instance().SpeedLineState(true);
  }
  if (shot.firstProjectile) PlayCrewMemberSound();
  PlayFireSounds();
  // A shot that failed to launch still owes the battle its ends. A member's own weapon has one
  // projectile per planned shot, so it owes 1; otherwise one shot stands for the whole volley, so
  // a multiball owes 3.
  const int unlaunched = launched ? 0 : ShootWithWeapon(m_TeamIndex) ? 1 : GetProjectilesCounter(m_TeamIndex);
  battle.OnCrewShoot();
  aimState = false;

  // The battle waits to hear of the end of every projectile that was registered.
  for (int i = 0; i < unlaunched; ++i) battle.OnProjectileDestroyed(false);
}

void CrewMember::HideWeaponSoon() {
  After(
      kHideWeaponDelay, [this] { HideWeapon(); }, kHideWeaponCall);
}

CrewMember::MissAssists CrewMember::AskForAssists() {
  if (BattleManager::Instance().State().ControllerAllCrew) return {};
  // A machine gun fires at full power and spreads its balls at random, so the pull that the assists judge is not the
  // shot that flies: a shark would leap for a ball that never comes, and count for the missions as if it had caught it.
  if (ShotAbility() == WeaponAbility::MachineGun) return {};
  if (Service<KeyValueStore>().GetString(MatchKeys::kMode) == "BossMatch") return {};

  // Correcting the power comes first. If it changes the shot, no creature is asked, as their
  // checks looked at the uncorrected one.
  const float nudge = _WeaponTrajectory->MissedHitPrevent();
  ShootPower += nudge;
  if (nudge != 0.f) return {};

  const bool seagull = CheckSeagullMiss();
  // A zero point is the sign that no shark comes.
  const Vec2 sharkPoint = CheckSharkMiss();
  return {seagull, sharkPoint != Vec2(0.f), sharkPoint};
}

bool CrewMember::CheckSeagullMiss() {
  // The dice are rolled only for a shot that the trajectory expects to miss, so a good shot costs
  // no roll and counts for no mission.
  if (!_WeaponTrajectory->MissShot() || !RollAssist(kSeagullChance)) return false;
  if (Career::IsTutorialFinished()) MissionsManager::Instance().SeagalHit();
  return true;
}

Vec2 CrewMember::CheckSharkMiss() {
  if (!_WeaponTrajectory->SharkMissShot() || !RollAssist(kSharkChance)) return Vec2(0.f);
  if (Career::IsTutorialFinished()) MissionsManager::Instance().SharkHit();
  return _WeaponTrajectory->SharkMissPoint;
}

bool CrewMember::IsPlayersAfter(int finishedMatches) const {
  return m_TeamIndex == BattleManager::Instance().State().PlayerTeamIndex &&
         Career::FinishedMatches() == finishedMatches;
}

// Help is certain during the lessons or when one of the three rules holds. Otherwise a roll of 65
// brings either creature at level 1, where the limit is 80. At higher levels it brings the
// seagull, with 70, but not the shark, with 50.
bool CrewMember::RollAssist(float laterChance) const {
  if (!Career::IsTutorialFinished()) return true;
  if (Rules_1_SharkSeagulChances() || Rules_2_SharkSeagulChances() || Rules_3_SharkSeagulChances()) return true;
  return Random::Range(0.f, 100.f) <= (Career::Level() <= 1 ? kBeginnerAssistChance : laterChance);
}

}  // namespace driftshot
