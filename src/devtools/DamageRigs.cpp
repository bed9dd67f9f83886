/*
 * Two test rigs: one aims with the pointer and fires projectiles, the other damages rafts at a row
 * of points. Both work from Update, the second through a timer.
 */
#include "devtools/DamageRigs.hpp"

#include "core/Layers.hpp"
#include "crew/weapons/Projectile.hpp"
#include "engine/host/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "raft/Raft.hpp"

namespace driftshot {

void Effects_TestWeapon::Update() {
  constexpr float kSteepest = 45.f;
  constexpr float kForce = 6.f;
  const Vec2 mousePos = Input::PointerPosition();
  // The pointer's height sets the aim: 0 gives -45 degrees, half the screen 0, and the full height
  // 45. Turning comes before firing so that a shot uses this frame's angle.
  Object().SetAngle(Lerp(-kSteepest, kSteepest, mousePos.y / Screen::Height()));

  if (!Input::PointerDown()) return;
  SpawnAtMuzzle(projectile)->Get<Projectile>()->SetupProjectile({}, kForce, false, false, Vec2(0.f));
  SpawnAtMuzzle(ProjectileLaunchParticle);
}

Ref<SceneObject> Effects_TestWeapon::SpawnAtMuzzle(const Template& kind) const {
  const Ref<SceneObject> spawned =
      kind.Instantiate({.position = projectilePoint->Position2D(), .angle = projectilePoint->Angle()});
  spawned->SetLocalScale(1.f);
  return spawned;
}

void TestSpherecastDamage::Update() {
  constexpr float kRoundsPerSecond = 0.5f;
  // At 0.5 per second the counter reaches 1 after about two seconds. It then restarts from 0, so
  // any overshoot is dropped.
  controller += Time::Delta() * kRoundsPerSecond;
  if (controller < 1.f) return;
  controller = 0.f;
  ApplyDamage();
}

Routine TestSpherecastDamage::StrikeEach() {
  constexpr float kReach = 0.01f;
  constexpr int kDamage = 120;
  constexpr float kPause = 0.1f;
  constexpr float kRest = 2.f;
  constexpr LayerMask kRafts{Layers::Raft};
  // Every pivot takes its turn, also one with nothing under it, so the strikes keep their beat.
  for (std::size_t i = 0; i < pivots.size(); ++i) {
    const Ref<Collider> hit = Physics::Overlap(Shape::Circle(pivots[i]->Position2D(), kReach), kRafts);
    // The collider may sit on a part of the raft, so the raft is looked for up through the
    // parents.
    const Ref<Raft> raft = hit ? hit->Object().GetInParents<Raft>() : Ref<Raft>();
    if (raft) raft->SetDamage(kDamage, true);
    co_await Seconds(kPause);
  }
  // With three pivots a full pass takes about 3 × 0.1 + 2 = 2.3 seconds.
  co_await Seconds(kRest);
}

}  // namespace driftshot
