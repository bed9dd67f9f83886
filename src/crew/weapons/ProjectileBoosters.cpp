/*
 * Carries out the tricks of the boosters: a split into three bouncing balls, a straight drop, or
 * an explosion. The Tap methods act at once and do nothing for the opponent, whose split, or
 * search for a place to drop, begins half a second after the AI methods are called. A split turns
 * this projectile into one of the three balls and clones it for the other two. Each trick sets
 * m_Tap, after which the flight code ignores further taps.
 */
#include "battle/BattleManager.hpp"
#include "battle/MainCameraController.hpp"
#include "crew/weapons/Projectile.hpp"
#include "effects/animators/Scalers.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {
namespace {

/// How long after the launch the opponent uses a booster's trick.
constexpr float kOpponentReaction = 0.5f;
constexpr Vec2 kStraightDrop{0.f, -8.f};
constexpr float kSplitBallRadius = 0.13f;

}  // namespace

void Projectile::Tap_MultiplyProjectile() {
  if (m_TeamIndex == kPlayerSide) AI_MultiballsAction();
}

void Projectile::AI_MultiballsTap() {
  After(kOpponentReaction, [this] { AI_MultiballsAction(); });
}

void Projectile::AI_MultiballsAction() {
  if (!m_IsActive) return;
  BattleManager::Instance().SetMaxTargets(2);
  const auto& looks = Definition().BoosterTemplates.BallsSprites;
  BecomeSplitBall(looks[0]);

  const Vec2 velocity = m_Rigidbody->Velocity();
  // One ball runs ahead and higher while the other lags lower, whichever way the shot flies: (10,
  // 5) becomes (9, 4) and (11, 6), and the opponent's (-10, 5) becomes (-11, 6) and (-9, 4).
  const Vec2 apart{1.f, m_TeamIndex == kPlayerSide ? 1.f : -1.f};
  const std::vector<Ref<Projectile>> balls{SplitOff(velocity - apart, looks[1]), SplitOff(velocity + apart, looks[2]),
                                           this};
  for (const Ref<Projectile> ball : balls) ball->ChainedProjectile = balls;
}

void Projectile::BecomeSplitBall(const Sprite& look) {
  Object().ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& picture) { picture.SetSprite(look); });
  m_Tap = true;
  m_DestroyOnImpact = false;
  m_RicochetActive = true;
  if (const Ref<ColliderScale> growth = Object().Get<ColliderScale>()) {
    growth->SetEnabled(false);
    growth->Remove();
  }
  m_Col->SetRadius(kSplitBallRadius);
  // It must be solid now, since a ricocheting ball counts crew and rafts in OnCollisionEnter
  // alone.
  m_Col->SetTrigger(false);
}

Ref<Projectile> Projectile::SplitOff(Vec2 velocity, const Sprite& look) {
  const Ref<Projectile> copy = Template::Clone(Object())->Get<Projectile>();
  copy->m_cm = m_cm;
  copy->m_TeamIndex = m_TeamIndex;
  copy->m_ShooterAbility = m_ShooterAbility;
  copy->m_ShooterBonus = m_ShooterBonus;
  copy->Launch(0.f);
  copy->BecomeSplitBall(look);
  // Set after the launch at zero force, so that this velocity is the one that stands.
  copy->m_Rigidbody->SetVelocity(velocity);
  return copy;
}

void Projectile::Tap_MoveStraightDown() {
  if (m_TeamIndex == kPlayerSide) DropStraightDown();
}

void Projectile::AI_GloveTap() {
  After(kOpponentReaction, [this] { AI_GloveAction(); });
}

void Projectile::DropStraightDown() {
  m_Rigidbody->SetVelocity(kStraightDrop);
  m_Tap = true;
}

void Projectile::Tap_Explode() {
  if (m_TeamIndex != kPlayerSide || m_HasEnded) return;
  m_IsActive = false;
  m_Tap = true;
  if (Effects().trajectory.Active) MainCameraController::Instance().Shake();
  SpawnEffect(Definition().BoosterTemplates.DestroyEffect, true);
  AoeDamageCalculation();
}

}  // namespace driftshot
