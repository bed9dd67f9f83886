#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class CrewMember;
class ParticleSystem;
enum class CameraState;

/// An explosive barrel that hangs from balloons above a raft. It heeds only its first hit, and then passes the turn
/// in the shot's place.
class BarrelExplosiveControler : public Component {
 public:
  /// `teamIndex` is the side whose raft is below.
  void InitBarrelExplosive(Vec2 startPosition, int teamIndex);

  /// Lets it fall.
  void HitBalloons();
  /// Blows it up in the air, where it harms nobody.
  void HitBarrel();
  /// The falling barrel has struck. Only the first call counts.
  void HitTarget();

  // Set by the template
  Ref<SceneObject> Balloons;
  Ref<ParticleSystem> BalloonHitPS;
  /// Has a kinematic body.
  Ref<SceneObject> Barrel;
  /// The explosion, which plays when it is shown.
  Ref<SceneObject> BarrelHitPS;
  /// The middle of the blast, which falls with the barrel.
  Ref<SceneObject> AoeDamage;
  float Range = 0.f;
  float Damage = 0.f;
  /// Raised after either hit.
  Event<> OnHit;

  bool m_HitBalloons = false;
  bool m_HitBarrel = false;

 private:
  void Update() override;
  void BurstBalloons();
  void TakeOverTurn(CameraState cameraMove);
  void Explode();
  void DealAreaDamage() const;
  void Blast(CrewMember& member, Vec2 centre) const;

  int m_teamIndex = 0;
  Vec2 m_StartPosition{0.f};
  Vec2 m_EndPosition{0.f};
  bool m_HasStruck = false;
};

}  // namespace driftshot
