/*
 * Carries a shot from launch to end. `SetupProjectile` notes the shooter, `Launch` copies the
 * definition into the projectile's own fields and sets the body moving, and a player's weapon shot
 * may get a seagull or a shark to wait for it. Either creature's hit holds the shot still, and
 * `DeflectSeagullProjectile` sends it on again. `DestroyProjectile` ends the shot once: it removes
 * the object, tells the battle whether an opponent was hit and plays the sound.
 */
#include "crew/weapons/Projectile.hpp"

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/OpponentEmoji.hpp"
#include "battle/hazards/SeagullController.hpp"
#include "battle/hazards/SharkMissShotController.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/WorldText.hpp"

namespace driftshot {
namespace {

constexpr float kFriendlyFireWindow = 0.3f;
constexpr float kWakeFadeSeconds = 1.f;

}  // namespace

void Projectile::OnCreate() {
  const BattleManager& battle = BattleManager::Instance();
  if (battle.State().m_ShotWithTeamAttack || battle.State().DisableFriendlyFire) DisableFriendlyFire();
}

// The callback also clears the battle-wide flag, which would otherwise do the same to later shots.
void Projectile::DisableFriendlyFire() {
  Object().SetLayer(Layers::IgnoreRaycast);
  CallAfterRealSeconds(this, kFriendlyFireWindow, [this] {
    BattleManager::Instance().SetDisableFriendlyFire(false);
    Object().SetLayer(Layers::Projectile);
  });
}

void Projectile::SetupProjectile(Ref<CrewMember> cm, float force, bool missShot, bool sharkMissShot,
                                 Vec2 sharkMissPoint) {
  m_cm = cm;
  // A shot that nobody fired counts as the player's, without an ability or a bonus.
  m_TeamIndex = cm ? cm->TeamIndex() : kPlayerSide;
  if (cm) m_ShooterBonus = cm->GetClanCardDamage();
  if (cm && cm->GetHelper()) m_ShooterAbility = cm->GetHelper()->WeaponAbility;

  // Needs `m_TeamIndex`, which decides the direction, and fetches `m_Rigidbody`, which the check
  // for flight below reads.
  Launch(force);
  BattleManager::Instance().NoteLaunch(m_TeamIndex);
  // A laser never comes flying, and a creature would wait for it in vain.
  const bool flies = m_Rigidbody->Type() == BodyType::Dynamic;
  if (m_TeamIndex == kPlayerSide && IsWeaponShot() && flies) CallAssists(missShot, sharkMissShot, sharkMissPoint);
}

void Projectile::Launch(float force) {
  const BoosterObject& shot = Definition();
  m_DestroyOnImpact = shot.DestroyOnImpact;
  m_RicochetActive = Effects().ricochet.Active;
  m_ProjectileDamage = m_AoeDamage = shot.ProjectileDamage;
  m_DamageData = {shot.Mul_Plastic, shot.Mul_Wood, shot.Mul_Metal};
  // Despite its name this is the torque of the spin; `GetProjectileSpeed` gives the speed of
  // flight.
  m_ProjectileSpeed = Effects().spin.Speed;
  m_TimerCounter = Effects().timer.Time;
  m_PushForce = shot.PushForce;
  m_TutorialProjectile = m_TeamIndex == kPlayerSide && !Career::IsTutorialFinished();

  m_Col = Object().Get<CircleCollider>();
  m_Rigidbody = Object().Get<Body>();
  if (Effects().timer.Active) m_TimerText = Object().GetInChildren<WorldText>(Inactive::Include);

  if (m_TeamIndex == kOpponentSide) {
    IsAiBooster.Invoke();
    // Comes before the torque is added, as it may change the sign of `m_ProjectileSpeed`.
    TurnForOpponent();
  }
  // A player's shot flies along its own right but an opponent's along its own down, so the latter
  // must be turned a quarter clockwise to fly left.
  m_Rigidbody->SetVelocity((m_TeamIndex == kPlayerSide ? Object().Right() : -Object().Up()) * force);
  if (Effects().spin.Active) m_Rigidbody->AddTorque(m_ProjectileSpeed);

  m_PrevPos = Position();
  // Raised last, when the body, the collider and the damage are in place.
  m_IsActive = m_FailSafeOn = m_SetupIsReady = true;
}

void Projectile::TurnForOpponent() {
  switch (Definition().BoosterTypes) {
    case Kind::BS_Grenade:
    // Positive whichever sign the definition has, whereas the hammer's torque is reversed: 5
    // becomes -5.
    case Kind::BS_Dynamite: m_ProjectileSpeed = std::abs(m_ProjectileSpeed); break;
    case Kind::BS_Glove:
      Object().ForEachInChildren<SpriteRenderer>([](SpriteRenderer& picture) {
        picture.SetFlipX(false);
        picture.SetFlipY(false);
      });
      break;
    case Kind::BS_Hammer:
      Object().Child(0)->Get<SpriteRenderer>()->SetFlipX(false);
      m_ProjectileSpeed = -m_ProjectileSpeed;
      break;
    default: break;
  }
}

float Projectile::GetProjectileSpeed() const { return glm::length(m_Rigidbody->Velocity()); }

void Projectile::CallAssists(bool seagull, bool shark, Vec2 sharkPoint) {
  const TemplateList& templates = *GameManager::Instance().Templates;
  m_SeagullSystem = seagull;
  if (m_SeagullSystem) {
    m_Seagull = templates.SeagullPrefab.Instantiate();
    m_Seagull->Get<SeagullController>()->InitSeagull(this);
  }
  m_SharkSystem = shark;
  if (m_SharkSystem) {
    m_Shark = templates.SharkMissShotPrefab.Instantiate();
    m_Shark->Get<SharkMissShotController>()->InitShark(this, sharkPoint);
  }
}

void Projectile::DismissAssists() {
  if (m_SeagullSystem && m_Seagull) m_Seagull->Get<SeagullController>()->DeactivateSeagullSystem();
  if (m_SharkSystem && m_Shark) m_Shark->Get<SharkMissShotController>()->DeactivateSharkSystem();
}

void Projectile::HitSeagull(Ref<SeagullController>, Vec2) {
  // `exchange` sets the flag and returns its old value, so a second contact neither shakes the
  // camera nor counts as another special shot.
  if (std::exchange(m_HitSeagull, true)) return;
  HoldStill();
  BattleManager::Instance().SpecialShot_Enum(m_TeamIndex, m_TeamIndex, BattleManager::SS_Types::SeagullHit);
}

void Projectile::HitShark(Ref<SharkMissShotController>, Vec2) {
  if (std::exchange(m_HitShark, true)) return;
  HoldStill();
  BattleManager::Instance().SpecialShot_Enum(m_TeamIndex, m_TeamIndex, BattleManager::SS_Types::SharkHit);
}

void Projectile::HoldStill() {
  MainCameraController::Instance().Shake();
  // Looked up again, or added, for a shot that `Launch` has not set up.
  if (!m_Rigidbody) m_Rigidbody = Object().Get<Body>();
  if (!m_Rigidbody) m_Rigidbody = Object().Add<Body>(Body::Settings{.continuous = true});
  // A kinematic body no longer falls but would keep moving at its velocity, so that must be zero
  // for the shot to hang still.
  m_Rigidbody->SetVelocity(Vec2(0.f));
  m_Rigidbody->SetType(BodyType::Kinematic);
}

void Projectile::DeflectSeagullProjectile(float rotation, float force) {
  // Turned first, because the velocity follows the object's own down: unturned, the shot goes
  // straight down.
  Object().SetAngle(rotation);
  m_Rigidbody->SetType(BodyType::Dynamic);
  m_Rigidbody->SetVelocity(-Object().Up() * force);
}

// As a trigger the collider no longer bumps into anything, so the shot falls through. `m_HasEnded`
// stays false, and `DestroyProjectile` can still end it and report.
void Projectile::DropProjectile() {
  m_IsActive = false;
  m_Col->SetTrigger(true);
}

void Projectile::DestroyProjectile() {
  if (m_HasEnded) return;
  if (m_TeamIndex == kOpponentSide && !m_HitAnyTarget) GetCalc::AiAngryEmoji();
  // This sets `m_HasEnded`, so another contact in the same frame returns at the top and the end is
  // not reported twice. The object still exists for the two calls that follow.
  Vanish();
  ReportEnd();
  PlaySound(true);
}

void Projectile::ReportEnd() const {
  BattleManager& battle = BattleManager::Instance();
  // A ricocheting shot with `DisableDestroyEvents` ends unreported. After the tutorial a shot that
  // does not ricochet is reported with a delay; the others, and those during the tutorial, at
  // once.
  if (m_RicochetActive && DisableDestroyEvents) return;
  if (!m_RicochetActive && Career::IsTutorialFinished()) return battle.OnProjectileDestroyedWithDelay(m_HitOpponent);
  battle.OnProjectileDestroyed(m_HitOpponent);
}

// Its object lasts until the end of the frame, in which more contacts may still come.
void Projectile::Vanish() {
  m_HasEnded = true;
  m_IsActive = m_FailSafeOn = false;
  CalmCrew();
  // Must happen before the object goes, or the wake would go with it as its child.
  LeaveWake();
  Object().Destroy();
}

void Projectile::LeaveWake() const {
  if (!Wake) return;
  Wake->SetParent(nullptr);
  Wake->ForEachInChildren<ParticleSystem>([](ParticleSystem& particles) { particles.Stop(); });
  Wake->DestroyAfter(kWakeFadeSeconds);
}

void Projectile::SpawnEffect(const Template& effect, bool destroyed) const {
  // The effect may be missing, but the sound is asked for all the same.
  if (effect) effect.Instantiate({.position = Position()});
  PlaySound(destroyed);
}

void Projectile::PlaySound(bool destroyed) const {
  SoundManager& sounds = SoundManager::Instance();
  const SoundManager::Sfx& sets = sounds._Sfx;
  // A hit on water takes precedence over the kind of shot, even for kinds that are silent below.
  if (m_isWaterHit) return sounds.PlayRandomSound(sets.WaterSplat);

  const int clip = Definition().AudioIndex;
  switch (Definition().BoosterTypes) {
    // `destroyed` makes no difference to a weapon's own shot.
    case Kind::None: return sounds.PlayIndexSound(sets.ProjectileImpactSound, clip);
    case Kind::BS_Rocket:
    case Kind::BS_Grenade:
    case Kind::BS_Dynamite:
      return sounds.PlayIndexSound(destroyed ? sets.BoosterDestroySound : sets.BoosterImpactSound, clip);
    default: return;
  }
}

}  // namespace driftshot
