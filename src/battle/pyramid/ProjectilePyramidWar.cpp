/*
 * Carries one ball from launch to its end, hurting crew members on the way and telling
 * PyramidWarManager what happens. InitProjectile must come first, since the other methods use the
 * manager that it stores. A ball ends in the water, in the second member that it passes through,
 * or when its time runs out.
 */
#include "battle/pyramid/ProjectilePyramidWar.hpp"

#include "battle/pyramid/PyramidWarManager.hpp"
#include "core/Layers.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewMember.hpp"
#include "engine/physics/Body.hpp"

namespace driftshot {
namespace {

constexpr float kArmingSeconds = 0.5f;
constexpr float kLongestLife = 5.f;
constexpr float kSpentSpeed = 0.5f;
constexpr int kMostPierced = 2;
/// It splashes when a roll from 0 to 99 is higher than this. A whole volley of splashes would be too much.
constexpr int kSplashThreshold = 50;

}  // namespace

void ProjectilePyramidWar::InitProjectile(Ref<PyramidWarManager> pyramidWarManager, int /*teamIndex*/, float force) {
  m_PyramidWarManager = pyramidWarManager;
  _Rig->SetVelocity(-Object().Up() * force);
  After(kArmingSeconds, [this] { EnableCollider(); });
  // This end does not go through End, so the manager gets no call for it.
  Object().DestroyAfter(kLongestLife);
}

void ProjectilePyramidWar::Update() {
  if (m_IsDisables || glm::length(_Rig->Velocity()) >= kSpentSpeed) return;
  // As a trigger a spent ball drops through crew and rafts, yet still reports the water, which
  // OnTriggerEnter checks before anything else.
  Collider->SetTrigger(true);
  m_IsDisables = true;
}

void ProjectilePyramidWar::OnCollisionEnter(const Contact& contact) {
  // Halved after the hit, so a ball of 120 deals 120, then 60, then 30.
  if (TryToHurt(contact.other->Object())) Damage /= 2.f;
}

void ProjectilePyramidWar::OnTriggerEnter(const Contact& contact) {
  const SceneObject& other = contact.other->Object();
  if (other.Tag() == Tags::Water) return Sink();
  if (TryToHurt(other) && ++hitCounter == kMostPierced) End();
}

bool ProjectilePyramidWar::TryToHurt(const SceneObject& other) {
  if (m_IsDisables || other.Tag() != Tags::Player) return false;
  other.Get<CrewMember>()->SetDamagePyramidWare(Damage, Object().Position2D());
  HitEffect.Instantiate({.position = Object().Position2D()});
  m_PyramidWarManager->OnHitTarget();
  return true;
}

void ProjectilePyramidWar::Sink() {
  // Rolls of 51 to 99 splash, which is 49 in 100.
  if (Random::Range(0, 100) > kSplashThreshold) {
    WaterSplash.Instantiate({.position = Object().Position2D()});
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlayRandomSound(sounds._Sfx.WaterSplat);
  }
  // Called for a miss as well, so the camera also zooms in on a ball that lands in the water.
  m_PyramidWarManager->OnHitTarget();
  End();
}

void ProjectilePyramidWar::End() {
  m_PyramidWarManager->OnProjectileDestroyed();
  Object().Destroy();
}

}  // namespace driftshot
