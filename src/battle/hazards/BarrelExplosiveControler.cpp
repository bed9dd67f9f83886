/*
 * Lets the barrel sink to its resting height and then answers its first hit in one of two ways.
 * Burst balloons make it fall, and it deals its damage at the sea's surface or when the longest
 * fall has run out; a direct hit makes it explode at once without damage. Either way the turn goes
 * to the other side after a short delay. The three flags see to it that neither hit nor strike is
 * handled twice.
 */
#include "battle/hazards/BarrelExplosiveControler.hpp"

#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/WorldScale.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/weapons/ShieldController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "raft/Raft.hpp"

namespace driftshot {
namespace {

constexpr float kSettlingDepth = 2.5f;
constexpr float kSettlingRate = 2.f;

constexpr float kCameraDelay = 0.5f;
constexpr float kLongestFall = 5.f;
constexpr float kPauseAfterStrike = 1.f;
// Longer than the half second before the turn passes and the second after the strike, so the
// object is still there when those delays end.
constexpr float kSecondsAfterBlast = 2.f;

constexpr int kBlastSound = 4;
constexpr float kFlashAlpha = 0.3f;
constexpr float kPushForce = 100.f;

void PassTurn(CameraState cameraMove) {
  BattleManager& battle = BattleManager::Instance();
  // A team attack is otherwise forgotten when its last shot reports, which none of this one's will.
  TeamAttackAbility::Instance().SetShotWithTeamAttack(false);

  const int next = OtherSide(battle.State().TeamRound);
  MainCameraController::Instance().SetTarget(battle.TeamOf(next).RaftPivot, cameraMove);
  battle.SetTeamRound(next);
}

}  // namespace

void BarrelExplosiveControler::InitBarrelExplosive(Vec2 startPosition, int teamIndex) {
  m_StartPosition = startPosition;
  // From a start at a height of 10 it comes to rest at 7.5.
  m_EndPosition = m_StartPosition - Vec2(0.f, kSettlingDepth);
  m_teamIndex = teamIndex;
}

void BarrelExplosiveControler::Update() {
  // Covers a share of what is left in each frame, so the sinking slows towards the end. With a
  // frame of 0.02 seconds the share is 0.04: of 2.5 units 2.4 remain, then about 2.3.
  Object().SetPosition(Lerp(Object().Position2D(), m_EndPosition, kSettlingRate * Time::Delta()));
  // Stays true in the frames after the strike as well; `HitTarget` turns the repeats away.
  if (m_HitBalloons && Barrel->Position().y <= kSeaLevel) HitTarget();
}

void BarrelExplosiveControler::HitBalloons() {
  if (m_HitBalloons || m_HitBarrel) return;
  m_HitBalloons = true;
  BurstBalloons();
  // Until now the body was kinematic and hung with its parent; from here on gravity takes it.
  Barrel->Get<Body>()->SetType(BodyType::Dynamic);
  AoeDamage->SetActive(true);
  // Only the strike lets the match go on, so it has to come whatever becomes of the barrel.
  After(kLongestFall, [this] { HitTarget(); });

  MissionsManager& missions = MissionsManager::Instance();
  // `m_teamIndex` is the side below the barrel, so a barrel over the opponent is credited to the
  // player.
  m_teamIndex == kOpponentSide ? missions.PlayerUsedBarrel() : missions.EnemyUsedBarrel();
  TakeOverTurn(CameraState::ExplosiveBarrelHit);
}

void BarrelExplosiveControler::HitBarrel() {
  if (m_HitBalloons || m_HitBarrel) return;
  m_HitBarrel = true;
  BurstBalloons();
  // `DealAreaDamage` is not called on this path, and neither is `OnReachRaft`.
  Explode();

  MissionsManager& missions = MissionsManager::Instance();
  m_teamIndex == kOpponentSide ? missions.PlayerTouchedBarrel() : missions.EnemyTouchedBarrel();
  TakeOverTurn(CameraState::MoveToRaft);
}

void BarrelExplosiveControler::HitTarget() {
  // A call before the fall returns without setting `m_HasStruck`, so it does not use up the real
  // strike.
  if (!m_HitBalloons || std::exchange(m_HasStruck, true)) return;
  Explode();
  MainCameraController::Instance().ScreenFlash->StartFadeOff(kFlashAlpha, 0.f, false);
  DealAreaDamage();
  After(kPauseAfterStrike, [] { BattleManager::Instance().OnReachRaft(); });
}

void BarrelExplosiveControler::BurstBalloons() {
  BalloonHitPS->Play();
  Balloons->SetActive(false);
}

void BarrelExplosiveControler::TakeOverTurn(CameraState cameraMove) {
  InGameTopBarComponent& topBar = BattleTopBar();
  m_teamIndex == kOpponentSide ? topBar.RightBarrelIndicatorStatus(false) : topBar.LeftBarrelIndicatorStatus(false);
  BattleManager::Instance().HardResetProjectilesValues();

  // The camera move is copied into the callback, because it runs half a second after this method
  // has returned.
  After(kCameraDelay, [cameraMove] { PassTurn(cameraMove); });
  OnHit.Invoke();
}

void BarrelExplosiveControler::Explode() {
  // The explosion is brought to where the barrel is now, since the barrel may have fallen far from
  // its start.
  BarrelHitPS->SetPosition(Barrel->Position2D());
  BarrelHitPS->SetActive(true);
  Barrel->SetActive(false);
  SoundManager& sounds = SoundManager::Instance();
  sounds.PlayIndexSound(sounds._Sfx.BoosterImpactSound, kBlastSound);
  Object().DestroyAfter(kSecondsAfterBlast);
}

void BarrelExplosiveControler::DealAreaDamage() const {
  const Vec2 centre = AoeDamage->Position2D();
  for (const Ref<Collider>& collider : Physics::OverlapAll(Shape::Circle(centre, Range))) {
    // What the blast has already broken may have taken other colliders with it.
    if (!collider) continue;
    const SceneObject& victim = collider->Object();
    // The first component found decides how the victim is treated. A shield is only told of the
    // hit, with no damage figure shown.
    if (const Ref<CrewMember> member = victim.Get<CrewMember>()) {
      Blast(*member, centre);
    } else if (const Ref<Raft> raft = victim.Get<Raft>()) {
      raft->SetDamage(Damage, true);
      BattleManager::ShowFloatDamage(victim.Position2D(), Damage, false);
    } else if (const Ref<ShieldController> shield = victim.Get<ShieldController>()) {
      shield->HitShield();
    }
  }
}

void BarrelExplosiveControler::Blast(CrewMember& member, Vec2 centre) const {
  BattleManager& battle = BattleManager::Instance();
  // The turn has passed by now, so it was the player who dropped it if the opponent is on turn.
  if (!member.isDead && member.health <= Damage && !battle.IsPlayersTurn()) {
    // Judged before the damage is dealt, while the health is still the old one. With a damage of
    // 40, a member at 40 counts as a kill and one at 41 does not.
    battle.SpecialShot_Enum(kPlayerSide, kPlayerSide, BattleManager::SS_Types::Kill);
  }
  member.SetDamage(Damage, centre, false, 0, kPushForce);
  member.SetExplosionForce(centre);
  BattleManager::ShowFloatDamage(member.Object().Position2D(), Damage, false);
}

}  // namespace driftshot
