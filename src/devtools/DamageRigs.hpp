#pragma once

#include <vector>

#include "effects/Configured.hpp"

namespace driftshot {

struct Effects_TestWeaponSettings {
  /// Has a `Projectile`.
  Template projectile;
  Ref<SceneObject> projectilePoint;
  Template ProjectileLaunchParticle;
};

/// A weapon without a crew member, for trying out effects: the pointer's height aims it and a press fires.
class Effects_TestWeapon : public Configured<Effects_TestWeaponSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;
  Ref<SceneObject> SpawnAtMuzzle(const Template& kind) const;
};

struct TestSpherecastDamageSettings {
  std::vector<Ref<SceneObject>> pivots;
};

/// Strikes the raft pieces at some points, one after the other, every two seconds.
class TestSpherecastDamage : public Configured<TestSpherecastDamageSettings> {
 public:
  using Configured::Configured;

  /// Starts a round now.
  void ApplyDamage() { StartRoutine(StrikeEach()); }

 private:
  void Update() override;
  Routine StrikeEach();

  float controller = 0.f;
};

}  // namespace driftshot
