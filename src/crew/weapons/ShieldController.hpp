#pragma once

#include "crew/weapons/Weapon.hpp"

namespace driftshot {

class Collider;

/// The bubble around a crew member. It turns away one ball of its own element, and any hit shatters it.
class ShieldController : public Component {
 public:
  enum class ShieldType { Tennis, Acid, Cannon, Fire };

  bool Deflects(Weapon::WeaponType element) const;
  /// Opens it for half a second, to let its own crew's shot out.
  void DisableCollider();
  void HitShield();
  /// Throws the shards about.
  void BreakShield();

  ShieldType _ShieldType = ShieldType::Tennis;
  Ref<SceneObject> ShieldObj;
  Ref<Collider> ShieldCollider;
  /// Its children are the shards, hidden until it breaks.
  Ref<SceneObject> ShieldPiecesContainer;
  float torquePower = 0.f;
  float minForce = 0.f;
  float maxForce = 0.f;
  Event<> OnHitEvent;
  /// Set it to watch the shield break.
  bool DestroyShield = false;

 private:
  void OnStart() override { DisableCollider(); }
  void Update() override;

  bool m_IsShattered = false;
};

}  // namespace driftshot
