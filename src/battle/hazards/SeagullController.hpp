#pragma once

#include "battle/hazards/ShotCatcher.hpp"

namespace driftshot {

class Body;
class ParticleSystem;

/// The seagull that meets a shot which flies too far, knocks it back, and tumbles into the sea.
class SeagullController : public ShotCatcher {
 public:
  enum Look { kFlying, kHit, kFalling, kLookCount };

  void InitSeagull(Ref<Projectile> target);
  /// The shot has hit something else, so it flies off.
  void DeactivateSeagullSystem();
  /// Starts its tumble.
  void SeagullGetHit();

  // Set by the template
  Ref<Body> m_Rig;
  Ref<ParticleSystem> PS;
  std::array<Ref<SceneObject>, kLookCount> SeagullAnimations;

 private:
  void Update() override;
  void OnTriggerEnter(const Contact& contact) override;
  void Seize(Vec2 aim) override;
  void AfterThrow() override { SeagullGetHit(); }

  void TrackShot();
  void FlyOff();
  void Tumble();
  void TurnTowardsFall(float rate);
  void ShowLook(Look look) const;

  /// It has fallen into the sea.
  bool m_IsDead = false;
  bool m_Deactivated = false;
  /// The first moment of the tumble, before it tips over.
  bool m_SimulateHit = false;
  float m_SimulateHitCounter = 0.f;
  float m_MoveSpeed = 0.f;
  float m_FallRotation = 0.f;

  float m_ProjectileStartX = 0.f;
  float m_ProjectileEndX = 0.f;
  Vec2 m_StartPos{0.f};
  Vec2 m_EndPos{0.f};
};

}  // namespace driftshot
