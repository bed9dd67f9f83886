#pragma once

#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Body;
class PyramidWarManager;

/// One ball of a volley in the pyramid mode. A solid one bounces from member to member at half the damage each time;
/// a trigger passes through one member and stops in the next.
class ProjectilePyramidWar : public Component, public ContactListener {
 public:
  /// Launches it along its down axis.
  void InitProjectile(Ref<PyramidWarManager> pyramidWarManager, int teamIndex, float force);
  void EnableCollider() { Collider->SetEnabled(true); }

  // Set by the template
  Ref<Body> _Rig;
  /// Starts switched off, so that the ball clears its own crew.
  Ref<CircleCollider> Collider;
  float Damage = 0.f;
  Template WaterSplash;
  Template HitEffect;

 private:
  void Update() override;
  void OnCollisionEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  /// False unless that is a crew member, and the ball is not yet spent.
  bool TryToHurt(const SceneObject& other);
  void Sink();
  void End();

  Ref<PyramidWarManager> m_PyramidWarManager;
  /// It has slowed down, and falls through everything.
  bool m_IsDisables = false;
  /// The members that it has passed through.
  int hitCounter = 0;
};

}  // namespace driftshot
