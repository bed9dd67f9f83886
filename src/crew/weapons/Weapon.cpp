/*
 * Turns one call of Fire into one or three projectiles, with the camera, the controls and the
 * missions told about it. Fire stores the shot in members and then picks a path: a fixed
 * projectile first, else the weapon or a booster of the side that fires. Each path launches with
 * those stored values, so none of them works before Fire has set them. The weapon and booster
 * paths end in FinalFireStep, while the fixed projectile points the camera itself.
 * ComingShotRadius makes the same choice ahead of the shot, without launching anything.
 */
#include "crew/weapons/Weapon.hpp"

#include <unordered_map>

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/weapons/Projectile.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/animators/Scalers.hpp"
#include "engine/base/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Builder.hpp"

namespace driftshot {
namespace {

using Fixed = BattleManager::FixedProjectileType;

/// The places in the list of booster templates.
enum BoosterIndex { kBallsBall, kDynamite, kGlove, kGrenade, kLure, kMultiball, kRocket, kHammer };

constexpr const char* kTutorialBooster = "ROCKET";
/// The match in which the player is taught to fire a booster, counted in finished matches. Until it is over, they are
/// free.
constexpr int kBoosterLessonMatch = 1;
/// The difference in speed between the balls of a multiball.
constexpr float kMultiballSpread = 0.6f;

const TemplateList& Templates() { return *GameManager::Instance().Templates; }

const Template& TemplateOf(Fixed type) {
  const auto& balls = Templates().ProjectileBallsPrefabs;
  const auto& boosters = Templates().ProjectilePrefabs;
  switch (type) {
    case Fixed::AcidBall: return balls.at(1);
    case Fixed::Fireball: return balls.at(2);
    case Fixed::CannonBall: return balls.at(3);
    case Fixed::B_BallsBall: return boosters.at(kBallsBall);
    case Fixed::B_Dynamite: return boosters.at(kDynamite);
    case Fixed::B_Glove: return boosters.at(kGlove);
    case Fixed::B_Granade: return boosters.at(kGrenade);
    case Fixed::B_Lure: return boosters.at(kLure);
    case Fixed::B_Multiball: return boosters.at(kMultiball);
    case Fixed::B_Rocket: return boosters.at(kRocket);
    case Fixed::B_Sledhammer: return boosters.at(kHammer);
    default: return balls.at(0);
  }
}

/// The widest that a projectile gets in flight; a shot may grow after the launch.
float WidestRadius(const Template& projectile) {
  // Measuring means building the projectile, so each template is measured once and kept under its
  // name for the rest of the run. Templates that share a name share the first one's radius.
  static std::unordered_map<std::string, float> known;
  const auto [entry, isNew] = known.try_emplace(projectile.Name(), 0.f);
  if (!isNew) return entry->second;
  const Builder shot = projectile.Make();
  float radius = shot.Get<CircleCollider>() ? shot.Get<CircleCollider>()->Radius() : 0.f;
  // A collider of radius 0.2 that grows to an endX of 0.5 counts as 0.5, while one that shrinks
  // keeps its 0.2. Without either component the result is 0.
  if (const Ref<ColliderScale> growth = shot.Get<ColliderScale>()) radius = std::max(radius, growth->endX);
  return entry->second = radius;
}

// Compares names, since the player's booster is looked up by its id and comes without a place in
// the list.
bool IsMultiball(const Template& booster) {
  return booster.Name() == Templates().ProjectilePrefabs.at(kMultiball).Name();
}

std::string SelectedBoosterId() {
  if (!Career::IsTutorialFinished()) return kTutorialBooster;
  // In a team attack the first to fire may have used the last one up, and the others have already announced theirs.
  if (const BattleManager& battle = BattleManager::Instance(); battle.State().m_ShootWithBooster)
    return battle.ReturnCurrentBoosterID();
  // The first booster button gives slot 0. A button before it gives a negative slot, which the
  // clamp turns into 0, and one past the last booster gives the last slot.
  const int slot = BattleControls().ActionButtonIndex() - InGameControlsComponent::kFirstBoosterAction;
  return Locate::Player().UserVars.EquipedBoosters[std::clamp(slot, 0, InGameControlsComponent::kBoosterCount - 1)];
}

/// One booster pays for the whole turn, also when the whole crew fires it.
void PayForBooster(const std::string& id) {
  // With 0 or 1 finished matches this returns before the turn is marked, so nothing is consumed
  // and m_ShootWithBooster stays as it was.
  if (!Career::IsTutorialFinished() || Career::FinishedMatches() <= kBoosterLessonMatch)
    return BattleControls().UpdateTutorialBoosterAndAmount();
  BattleManager& battle = BattleManager::Instance();
  // The flag marks the turn as paid: the first shooter sets it and consumes one item, and the
  // others return here. SelectedBoosterId reads it too, so the id has to be chosen and stored
  // before this call.
  if (battle.State().m_ShootWithBooster) return;
  battle.SetShootWithBooster(true);
  Locate::Services().ConsumeItem(
      id, 1, [] { BattleControls().UpdateBoostersIconAndAmount(); },
      [](const GameServiceError&) { Log::Warning("GenerateErrorReport"); });
}

}  // namespace

bool Weapon::ShootWithWeapon(int teamIndex) {
  const BattleManager& battle = BattleManager::Instance();
  if (teamIndex != battle.State().PlayerTeamIndex) return battle.State().m_AiBoosterIndex == BattleManager::kNoBooster;
  return BattleControls().ActionButtonIndex() == InGameControlsComponent::kWeaponAction;
}

// Follows the order of choices in Fire, so a new path there needs its branch here, or the width is
// that of another shot. The plain ball stands wherever no branch replaces it, also for a booster
// id without a template, as FirePlayerBooster then fires the weapon.
float Weapon::ComingShotRadius(int teamIndex) const {
  const BattleManager& battle = BattleManager::Instance();
  Template coming = Templates().ProjectileBallsPrefabs.at(0);
  if (battle.State()._FixedProjectileType != Fixed::None) {
    coming = TemplateOf(battle.State()._FixedProjectileType);
  } else if (ShootWithWeapon(teamIndex)) {
    // Every element's ball is as wide; a beam has probes of its own.
  } else if (teamIndex != battle.State().PlayerTeamIndex) {
    // The lure goes out as the weapon's own ball.
    if (battle.State().m_AiBoosterIndex != kLure)
      coming = Templates().ProjectilePrefabs.at(battle.State().m_AiBoosterIndex);
  } else if (const Template booster = Templates().ReturnProjectilePrefab(SelectedBoosterId())) {
    coming = booster;
  }
  return WidestRadius(coming);
}

void Weapon::Fire(float projectileForce, int teamIndex, float rotation, bool MissShot, bool SharkMissShot,
                  Vec2 SharkMissPoint, Ref<CrewMember> cm, bool cameraFollow) {
  // The helpers take no shot parameters of their own: Launch, HasLaser and FinalFireStep read
  // these members, so all of them are set before a path is chosen.
  m_ProjectileForce = projectileForce;
  m_TeamIndex = teamIndex;
  m_Rotation = rotation;
  m_MissShot = MissShot;
  m_SharkMissShot = SharkMissShot;
  m_SharkMissPoint = SharkMissPoint;
  m_cm = cm;
  m_CameraFollow = cameraFollow;

  MainCameraController::Instance().ResetBinocularZoomed();
  if (teamIndex == kPlayerSide) {
    GameManager::Log("SHOOT AND CALL EVENT");
    GameManager::Instance().Eventmanager->TriggerEvent(Notices::OnShotFired);
    MissionsManager::Instance().ShotFired();
  }
  if (TeamAttackAbility& teamAttack = TeamAttackAbility::Instance(); teamAttack.TeamAttackInUse())
    teamAttack.SetShotWithTeamAttack(true);

  const BattleManager& battle = BattleManager::Instance();
  // Comes before the question of sides, because a fixed projectile overrides the choice of either
  // one.
  if (battle.State()._FixedProjectileType != Fixed::None) return FireFixedProjectile();
  if (teamIndex == battle.State().PlayerTeamIndex)
    return ShootWithWeapon(teamIndex) ? FirePlayerWeapon() : FirePlayerBooster();
  // The condition groups as (weapon or lure) ? weapon : booster. An index of kNoBooster therefore
  // takes the weapon path and never reaches the list lookup in FireAiBooster.
  ShootWithWeapon(teamIndex) || battle.State().m_AiBoosterIndex == kLure ? FireAiWeapon() : FireAiBooster();
}

void Weapon::FirePlayerWeapon() {
  BattleManager& battle = BattleManager::Instance();
  // Has to come before Launch, which hands the miss flags to the projectile.
  if (battle.State().ControllerAllCrew) ForgoAssists();
  const Ref<Projectile> shot = Launch(OwnAmmunition());
  MissionsManager::Instance().WeaponUse(Locate::Player().UserVars.EquipedWeapons.at(m_cm->m_CrewID));
  // Also takes back the id that FirePlayerBooster stored before it found no template for it.
  battle.SetCurrentBoosterId({});
  FinalFireStep(shot);
}

void Weapon::FirePlayerBooster() {
  if (Career::FinishedMatches() == kBoosterLessonMatch)
    GameManager::Instance().Eventmanager->TriggerEvent(Notices::SucceedShootWithBooster);

  const std::string id = SelectedBoosterId();
  // Stored before PayForBooster raises m_ShootWithBooster, because from then on SelectedBoosterId
  // answers the rest of the crew with the current id.
  BattleManager::Instance().SetCurrentBoosterId(id);
  if (Career::IsTutorialFinished() && !id.empty()) MissionsManager::Instance().BoosterUse(id);

  const Template booster = Templates().ReturnProjectilePrefab(id);
  if (!booster) {
    Log::Warning("Couldn't find any booster with ID: {}", id);
    return FirePlayerWeapon();
  }
  const Ref<Projectile> shot = IsMultiball(booster) ? LaunchMultiball(booster, true) : Launch(booster);
  // Reached only when a template was found, so falling back on the weapon uses up no booster.
  PayForBooster(id);
  FinalFireStep(shot);
}

void Weapon::FireAiWeapon() {
  // A beam shines along its right axis, whichever side fires it.
  if (HasLaser()) m_Rotation -= 90.f;
  FinalFireStep(Launch(OwnAmmunition()));
}

// The opponent's index counts places in the booster list, so it can be compared with BoosterIndex
// directly.
void Weapon::FireAiBooster() {
  const int index = BattleManager::Instance().State().m_AiBoosterIndex;
  const Template& booster = Templates().ProjectilePrefabs.at(index);
  const Ref<Projectile> shot = index == kMultiball ? LaunchMultiball(booster, true) : Launch(booster);
  // kBallsBall is a booster apart from kMultiball, although the name of this call suggests the
  // latter.
  if (index == kBallsBall) shot->AI_MultiballsTap();
  if (index == kGlove) shot->AI_GloveTap();
  FinalFireStep(shot);
}

// Does without FinalFireStep: the camera follows the shot whatever m_CameraFollow says, no booster
// is paid for, and the balls of a multiball are not chained to each other.
void Weapon::FireFixedProjectile() {
  BattleManager& battle = BattleManager::Instance();
  const Template& projectile = TemplateOf(battle.State()._FixedProjectileType);
  const Ref<Projectile> shot = battle.State()._FixedProjectileType == Fixed::B_Multiball
                                   ? LaunchMultiball(projectile, false)
                                   : Launch(projectile);
  battle.SetCurrentProjectile(shot->Object());
  MainCameraController::Instance().SetTarget(shot->Object(), CameraState::FollowProjectile);
  ShowShot();
}

bool Weapon::HasLaser() const { return m_cm->GetHelper()->WeaponAbility == WeaponAbility::Laser; }

// The cast relies on both lists keeping the order of WeaponType, so Fire, 2, takes the third
// entry. An entry that is present but empty gives way to the plain ball, while a list that is too
// short makes at() throw.
Template Weapon::OwnAmmunition() const {
  const auto& byElement = HasLaser() ? Templates().ProjectileLazerPrefabs : Templates().ProjectileBallsPrefabs;
  const Template& own = byElement.at(static_cast<int>(type));
  return own ? own : Templates().ProjectileBallsPrefabs.at(0);
}

// Clears only this volley's values, as the next Fire sets them again.
void Weapon::ForgoAssists() {
  m_MissShot = m_SharkMissShot = false;
  m_SharkMissPoint = Vec2(0.f);
}

// The position comes from the muzzle but the angle from m_Rotation, so a correction such as the
// one in FireAiWeapon must be made before this call.
Ref<Projectile> Weapon::Launch(const Template& projectile, float extraForce) {
  const auto shot =
      projectile.Instantiate({.position = projectilePoint->Position2D(), .angle = m_Rotation})->Get<Projectile>();
  shot->SetupProjectile(m_cm, m_ProjectileForce + extraForce, m_MissShot, m_SharkMissShot, m_SharkMissPoint);
  return shot;
}

// At a force of 20 the balls leave with 19.4, 20 and 20.6. The braces fix that order, so the last
// one is the fastest, and it is returned to stand for the whole volley as current projectile and
// camera target. When chained, each ball holds the full list, itself included.
Ref<Projectile> Weapon::LaunchMultiball(const Template& ball, bool chained) {
  const std::vector<Ref<Projectile>> balls{Launch(ball, -kMultiballSpread), Launch(ball),
                                           Launch(ball, kMultiballSpread)};
  if (chained) {
    for (const Ref<Projectile> each : balls) each->ChainedProjectile = balls;
  }
  return balls.back();
}

void Weapon::FinalFireStep(Ref<Projectile> projectileClone) {
  BattleManager& battle = BattleManager::Instance();
  battle.SetCurrentProjectile(projectileClone->Object());

  if (m_CameraFollow) {
    MainCameraController& camera = MainCameraController::Instance();
    // Having a laser is not enough for the wide camera: a laser's owner may be firing a booster,
    // and that is followed like any other projectile.
    if (battle.State().m_ShotWithTeamAttack || (HasLaser() && ShootWithWeapon(m_TeamIndex))) {
      camera.SetTarget(nullptr, CameraState::TeamAttackCamera);
    } else {
      camera.SetTarget(projectileClone->Object(), CameraState::FollowProjectile);
    }
  }
  ShowShot();
}

void Weapon::ShowShot() {
  if (const Template& flash = Templates().WeaponShotEffect) flash.Instantiate({.parent = projectilePoint});
  // Until the tutorial is finished the buttons stay as they are; only the muzzle flash is shown.
  if (!Career::IsTutorialFinished()) return;
  BattleControls().UpdateBottomButtonsCanvasGroups(0.f, false, false);
  BattleControls().UpdateActionButtonBackground();
}

}  // namespace driftshot
