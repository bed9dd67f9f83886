/*
 * Opens a shield for a moment to let a shot out, and breaks it for good on the first hit. Both
 * paths switch the same collider, and m_IsShattered settles between them: a wait that ends after
 * the break finds it set and leaves the collider off.
 */
#include "crew/weapons/ShieldController.hpp"

#include "engine/physics/Body.hpp"
#include "engine/physics/Collider.hpp"

namespace driftshot {
namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kShardsSeconds = 1.5f;

}  // namespace

// The elements are matched by name because the two enums number them differently: a cast would
// pair ShieldType::Cannon, 2, with WeaponType::Fire, also 2.
bool ShieldController::Deflects(Weapon::WeaponType element) const {
  switch (_ShieldType) {
    case ShieldType::Acid: return element == Weapon::WeaponType::Acid;
    case ShieldType::Cannon: return element == Weapon::WeaponType::Canon;
    case ShieldType::Fire: return element == Weapon::WeaponType::Fire;
    default: return element == Weapon::WeaponType::Ball;
  }
}

void ShieldController::Update() {
  if (std::exchange(DestroyShield, false)) HitShield();
}

// Each shot of a volley opens it afresh, so an earlier shot's wait must not close it on a later one.
void ShieldController::DisableCollider() {
  ShieldCollider->SetEnabled(false);
  CancelCalls(this);
  After(kOpenSeconds, [this] { ShieldCollider->SetEnabled(!m_IsShattered); });
}

void ShieldController::HitShield() {
  // The exchange lets only the first hit through, so a later one neither invokes the event nor
  // throws the shards again.
  if (std::exchange(m_IsShattered, true)) return;
  OnHitEvent.Invoke();
  if (ShieldObj) ShieldObj->SetActive(false);
  ShieldCollider->SetEnabled(false);
  Object().SetParent(nullptr);
  BreakShield();
  Object().DestroyAfter(kShardsSeconds);
}

void ShieldController::BreakShield() {
  if (!ShieldPiecesContainer) return;
  for (const Ref<SceneObject> shard : ShieldPiecesContainer->Children()) {
    shard->SetActive(true);
    shard->SetAngle(Random::Range(0.f, 360.f));
    const Ref<Body> body = shard->Add<Body>();
    const float lift = Random::Range(minForce, maxForce);
    body->SetVelocity({Random::Range(-1.f, 1.f), lift});
    body->AddAngularImpulse(Random::Range(-torquePower, torquePower));
  }
}

}  // namespace driftshot
