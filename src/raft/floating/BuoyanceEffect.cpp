/*
 * Moves a loose plank by forces on its body. `SetupEffector` throws it up and picks a drift; each
 * physics step then adds lift below the water line, a pull on a plank that rises above it, the
 * drift, and a torque towards level. Hits by projectiles and sharks pick a new drift away from the
 * point of contact. Drift direction is the shared state: shoves and spins take their sign from it,
 * so it is set before them.
 */
#include "raft/floating/BuoyanceEffect.hpp"

#include "battle/BattleManager.hpp"
#include "battle/hazards/SharkMissShotController.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kLeft{-1.f, 0.f};
constexpr Vec2 kUp{0.f, 1.f};

// Each from the least to the most.
constexpr Vec2 kDriftSpeed{0.5f, 1.5f};
constexpr Vec2 kPopUp{10.f, 20.f};
constexpr Vec2 kPopLeft{5.f, 10.f};

constexpr int kHighestLeftwardDraw = 50;
constexpr float kSpin = 5.f;
constexpr int kOrderLift = 10;
constexpr float kRipple = 0.025f;

constexpr float kRisingSpeed = 0.01f;
constexpr float kPullMargin = 0.1f;

constexpr float kLevel = 90.f;
constexpr float kLevelTolerance = 1.f;
constexpr float kMostTilt = 85.f;

constexpr Vec2 kSharkShove{20.f, 40.f};
constexpr float kSharkRespite = 2.5f;

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void BuoyanceEffect::OnCreate() {
  m_Rig = Object().Get<Body>();
  m_Col = Object().Get<Collider>();
  m_WaterLevel = MinWaterLevel;
}

void BuoyanceEffect::SetupEffector() {
  // A draw of 50 or less sends it left, a higher one right.
  Drift(Random::Range(0, 100) <= kHighestLeftwardDraw ? kLeft : -kLeft);
  m_Rig->AddImpulse(kUp * Draw(kPopUp));
  m_Rig->AddImpulse(kLeft * Draw(kPopLeft));
  m_Rig->AddAngularImpulse(m_MoveDirection.x * kSpin);

  const int lift = BattleManager::Instance().OnGetFloatRaftPieceCounter() + kOrderLift;
  // Both sprites get the same lift, so their order between themselves holds. The list needs at
  // least two; `at` throws otherwise.
  for (const int i : {0, 1}) PieceSprites.at(i)->SetSortingOrder(PieceSprites[i]->SortingOrder() + lift);
}

void BuoyanceEffect::HitPoint(Vec2 hitPoint) { Drift(hitPoint.x > Object().Position2D().x ? kLeft : -kLeft); }

void BuoyanceEffect::Drift(Vec2 direction) {
  m_MoveDirection = direction;
  m_DriftSpeed = Draw(kDriftSpeed);
}

void BuoyanceEffect::FixedUpdate() {
  const float height = Object().Position2D().y;
  Buoy(height);
  PullDown(height);
  m_Rig->AddForce(m_MoveDirection * m_DriftSpeed);
  LevelOut();
}

// With `MinWaterLevel` at -1, the line wanders between -1 and -0.975.
void BuoyanceEffect::LateUpdate() { m_WaterLevel = Random::Range(MinWaterLevel, MinWaterLevel + kRipple); }

void BuoyanceEffect::Buoy(float height) {
  if (height >= m_WaterLevel) return;
  // Both terms are negative below the line, so the share is positive: at height -1.5 with the line
  // at -1, -0.5 / -1 = 0.5. From -2 down it stays at 1.
  m_Rig->AddForce(kUp * BuoyancePower * BuoyanceCurve.Evaluate(Clamp01((height - m_WaterLevel) / m_WaterLevel)));
  // Sets the flag and reads its old value in one go, so the splash comes at the first dip alone.
  if (std::exchange(m_WaterSplat, true)) return;
  GameManager::Instance().Templates->WaterSpashBig.Instantiate({.position = Object().Position2D()});
}

void BuoyanceEffect::PullDown(float height) {
  // A plank that falls or rests is left to gravity and lift; the margin keeps this pull off one
  // that bobs at the line.
  if (AddFallForce_WaterLevel == 0.f || m_Rig->Velocity().y <= kRisingSpeed || height <= MinWaterLevel + kPullMargin)
    return;
  // With a reach of 2 above a line at -1, the range runs from 1 down to -1, so height 0 gives 0.5.
  const float nearness = InverseLerp(MinWaterLevel + AddFallForce_WaterLevel, MinWaterLevel, height);
  m_Rig->AddForce(-kUp * FallPower * FallCurve.Evaluate(nearness));
}

void BuoyanceEffect::LevelOut() {
  // Signed: an angle of 120 gives 30, and 60 gives -30.
  const float tilt = DeltaAngle(kLevel, Object().Angle());
  const float side = tilt > 0.f ? 1.f : -1.f;
  // Beyond 85 degrees it is stopped dead and set back to the limit, an angle of 5 or 175, so it
  // cannot turn over.
  if (std::abs(tilt) > kMostTilt) {
    m_Rig->SetVelocity(Vec2(0.f));
    m_Rig->SetAngularVelocity(0.f);
    Object().SetAngle(kLevel + side * kMostTilt);
  } else if (std::abs(tilt) < kLevelTolerance) {
    m_RotationController = 0.f;
  } else {
    m_RotationController = std::abs(tilt) / kLevel;
    // The minus sign turns it back against the tilt. At 30 degrees the curve is read at 30 / 90,
    // about 0.33.
    m_Rig->AddTorque(-side * RotationPower * RotationCurve.Evaluate(m_RotationController));
  }
}

void BuoyanceEffect::OnCollisionEnter(const Contact& contact) {
  const SceneObject& other = contact.other->Object();
  if (other.Layer() == Layers::Projectile) HitPoint(other.Position2D());
}

void BuoyanceEffect::OnTriggerEnter(const Contact& contact) {
  const SceneObject& other = contact.other->Object();
  // One shark can touch it repeatedly; the flag lets the first touch count until the respite ends.
  if (m_HitByShark || !other.Get<SharkMissShotController>()) return;
  HitPoint(other.Position2D());
  // `HitPoint` has just set the direction, so the shove goes away from the shark: (-20, 40) when
  // drifting left.
  m_Rig->AddImpulse({m_MoveDirection.x * kSharkShove.x, kSharkShove.y});
  m_Rig->AddAngularImpulse(m_MoveDirection.x * kSpin);
  m_HitByShark = true;
  StartRoutine(ResetHitByShark());
}

Routine BuoyanceEffect::ResetHitByShark() {
  // With its collider off, the plank meets no projectiles either during the respite.
  m_Col->SetEnabled(false);
  co_await Seconds(kSharkRespite);
  m_Col->SetEnabled(true);
  m_HitByShark = false;
}

}  // namespace driftshot
