/*
 * Turns physics contacts into hits. A ricocheting ball takes crew and rafts from collisions only,
 * since the trigger path skips them for it. HitPlayer and HitRaft note the hit, show the impact,
 * do the damage and let WearOut decide whether the shot goes on. Water, the boundary and wreckage
 * end it through EndAsMiss, while a barrel takes it away without a report. On the collision path
 * m_prevHit keeps one touch from counting twice, until ProbeRicochet clears it.
 */
#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/hazards/BarrelExplosiveControler.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "crew/weapons/Projectile.hpp"
#include "crew/weapons/ShieldController.hpp"
#include "crew/weapons/ShotRules.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

/// A shot that is slower after a contact has merely settled.
constexpr float kRestingSpeed = 0.1f;
constexpr float kHighAngle = 40.f;
constexpr float kLookAhead = 0.15f;
constexpr float kHitRoll = 5.f;
constexpr float kHitDip = 0.2f;
constexpr Vec2 kWreckageDunk{0.f, -50.f};

}  // namespace

void Projectile::OnCollisionEnter(const Contact& contact) {
  if (!m_IsActive || !m_SetupIsReady) return;
  // The first touch of anything lights the fuse, even one that does not count as a hit below;
  // later touches find it burning already.
  if (Effects().timer.Active && !std::exchange(m_StartCounter, true)) EventsList.OnStartTimer.Invoke();

  SceneObject& other = contact.other->Object();
  if (GetProjectileSpeed() <= kRestingSpeed || &other == m_prevHit.Get()) return;

  if (other.Tag() == Tags::Player) {
    m_prevHit = other;
    HitPlayer(*other.Get<CrewMember>());
  } else if (other.Tag() == Tags::Boat) {
    m_prevHit = other;
    Raft& raft = *other.Get<Raft>();
    GameManager::Instance()
        .Templates->BrokenPieces.at(static_cast<int>(raft.matType))
        .Instantiate({.position = Position()});
    HitRaft(raft);
  } else {
    return;
  }
  // A counted hit restarts the rest time that ProbeRicochet adds up, so a ball that still bounces
  // is not dropped as one that lies still.
  m_RicochetStayCounter = 0.f;
}

void Projectile::OnTriggerEnter(const Contact& contact) {
  if (!m_SetupIsReady || m_HasEnded) return;
  SceneObject& other = contact.other->Object();
  const std::string& tag = other.Tag();

  // These come before the check of m_IsActive, so a shot that no longer hits crew or rafts can
  // still end in the sea.
  if (tag == Tags::Water) return HitWater();
  if (tag == Tags::Boundary) return HitBoundary();
  if (tag == Tags::Balloons || tag == Tags::Barrel) return HitBarrel(other);
  if (tag == Tags::Shield) return HitShield(other);

  if (!m_IsActive || m_RicochetActive) return;
  if (tag == Tags::Player) return HitPlayer(*other.Get<CrewMember>());
  if (tag == Tags::Boat) return HitRaft(*other.Get<Raft>());
  if (tag == Tags::FloatRaftPieces) HitFloatRaftPiece(contact.other->AttachedBody());
}

void Projectile::CustomCollision() {
  const Hit ahead = Physics::CircleCast(Position(), m_Col->Radius(), m_Rigidbody->Velocity(), kLookAhead,
                                        {Layers::Character, Layers::Raft});
  // OnCollisionEnter ignores this object until the ball has left it; with nothing ahead, the next
  // contact counts.
  m_prevHit = ahead ? &ahead.collider->Object() : nullptr;
}

// The barrel takes the turn over, so neither this ball nor its siblings report their end.
void Projectile::HitBarrel(SceneObject& part) {
  BarrelExplosiveControler& barrel = *part.Root()->Get<BarrelExplosiveControler>();
  const bool isBalloons = part.Tag() == Tags::Balloons;
  // A barrel heeds only its first hit, whichever part that was on.
  if (barrel.m_HitBalloons || barrel.m_HitBarrel) return;
  // Once one barrel has passed the turn, a straggler of that volley must not have the other pass it back.
  if (BattleManager::Instance().State().m_MaxProjectiles == 0) return;

  // The list holds this ball too. It is empty for a single shot, and siblings that are already
  // gone are skipped.
  for (const Ref<Projectile> sibling : ChainedProjectile) {
    if (sibling) sibling->DisableDestroyEvents = true;
  }
  isBalloons ? barrel.HitBalloons() : barrel.HitBarrel();
  DismissAssists();
  Vanish();
}

void Projectile::HitShield(SceneObject& shield) {
  ShieldController& controller = *shield.Get<ShieldController>();
  if (IsWeaponShot() && controller.Deflects(Definition().Type)) {
    m_Rigidbody->SetAngularVelocity(0.f);
    m_Rigidbody->SetVelocity(DeflectedVelocity(Object().Position(), shield.Position()));
  }
  controller.HitShield();
}

void Projectile::HitPlayer(CrewMember& player) {
  // Counted before the damage, which passes the number on: the first member hit gets 1, the second
  // 2.
  ++m_HitCrewCounter;
  NoteHit(player.TeamIndex(), true);
  if (m_TeamIndex == kPlayerSide) MissionsManager::Instance().CrewMemberHit();

  ShowImpact();
  // The blast replaces the direct damage and ends the shot itself, so WearOut is not needed. With
  // the fuse lit, a touch does direct damage and the blast waits for RunTimer.
  if (Effects().aoe.Active && !m_StartCounter) return AoeDamageCalculation();
  CharacterDamage(player);
  WearOut();
}

void Projectile::HitRaft(Raft& raft) {
  SplashElement(Position());
  ShakeRaftOnce(raft, kHitRoll, kHitDip);
  NoteHit(raft.TeamIndex, false);
  if (m_TeamIndex == kPlayerSide) {
    MissionsManager::Instance().RaftHit();
    GameManager::Log(EnumName(BattleManager::Instance().ReturnCurrentProjectileType()));
  }

  ShowImpact();
  m_StartCounter ? BounceDamage(raft) : RaftDamage(raft);
  // Crew hit after a bounce off a raft are not pushed by a direct hit any more.
  m_PushForce = 0.f;
  SpreadElement(raft);
  WearOut();
}

void Projectile::NoteHit(int targetTeamIndex, bool isCrew) {
  BattleManager& battle = BattleManager::Instance();
  // This and the next check need m_HitAnyTarget still unset, so it may be set only after them; a
  // ball that bounces on is judged by its first target.
  if (!m_HitAnyTarget) battle.NoteFirstStrike(m_TeamIndex, targetTeamIndex, isCrew);
  if (!m_HitAnyTarget && battle.State().m_LastShotAngle >= kHighAngle) {
    battle.SpecialShot_Enum(m_TeamIndex, targetTeamIndex, BattleManager::SS_Types::HighAngleHit);
  }
  m_HitAnyTarget = true;
  m_HitOpponent |= targetTeamIndex != m_TeamIndex;
  m_HitSeagull = m_HitShark = false;
  DismissAssists();

  MainCameraController& camera = MainCameraController::Instance();
  camera.SpeedLineState(false);
  camera.StartFreeze(0.f);

  if (m_TeamIndex != kPlayerSide) return;
  m_shotOnTarget = true;
  const ItemType fired = battle.ReturnCurrentProjectileType();
  if (fired == ItemType::Booster) MissionsManager::Instance().Hit(false, battle.ReturnCurrentBoosterID());
  if (fired == ItemType::Weapon) MissionsManager::Instance().Hit(true, battle.ReturnCurrentWeaponID());
}

void Projectile::ShowImpact() const {
  if (Effects().camShake.Active && !m_StartCounter) MainCameraController::Instance().Shake();
  const BoosterObject::Templates& effects = Definition().BoosterTemplates;
  const bool isFinal = m_DestroyOnImpact && !m_StartCounter;
  SpawnEffect(isFinal ? effects.DestroyEffect : effects.RicochetHitEffect, isFinal);
}

// While its fuse burns, no hit ends it.
void Projectile::WearOut() {
  // RaftDamage may have ended the shot already through its blast.
  if (m_HasEnded) return;
  // The hit itself was done at the old strength. With a factor of 0.5, a ball of 40 strikes its
  // next target with 20; at 1 or less it drops out of play, unless a fuse is burning.
  if (m_RicochetActive) m_ProjectileDamage = RoundUpValue(m_ProjectileDamage * Effects().ricochet.Value);
  if (m_StartCounter) return;
  if (!m_RicochetActive) return DestroyProjectile();
  if (m_ProjectileDamage <= 1.f) DropProjectile();
}

void Projectile::HitWater() {
  m_isWaterHit = true;
  SpawnEffect(Definition().BoosterTemplates.WaterSplashTemplate, true);
  HitBoundary();
}

void Projectile::HitBoundary() {
  MainCameraController::Instance().SpeedLineState(false);
  EndAsMiss();
}

void Projectile::HitFloatRaftPiece(Ref<Body> floatRaftRig) {
  if (floatRaftRig) floatRaftRig->AddForce(kWreckageDunk);
  EndAsMiss();
}

void Projectile::EndAsMiss() {
  m_HitSeagull = m_HitShark = false;
  // A ball that struck crew or a raft before it fell into the sea is no miss, even if what it
  // struck was on its own side.
  if (m_TeamIndex == kPlayerSide && !m_shotOnTarget) MissionsManager::Instance().ShotMissed();
  DismissAssists();
  DestroyProjectile();
}

}  // namespace driftshot
