#pragma once

#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Curve.hpp"

namespace driftshot {

class SpriteRenderer;

/// A loose plank. It pops out of a wreck, falls into the sea, levels out at 90 degrees and drifts away.
class BuoyanceEffect : public Component, public ContactListener {
 public:
  /// Throws a new plank into the air.
  void SetupEffector();
  /// Makes it drift away from a point.
  void HitPoint(Vec2 hitPoint);

  std::vector<Ref<SpriteRenderer>> PieceSprites;
  /// The height of the water line, which must be below zero: depths are measured in shares of it.
  float MinWaterLevel = -1.f;
  float BuoyancePower = 0.f;
  /// By depth.
  Curve BuoyanceCurve;
  /// How far above the water line a rising plank is pulled back; 0 for not at all.
  float AddFallForce_WaterLevel = 0.f;
  float FallPower = 0.f;
  /// By nearness to the water line.
  Curve FallCurve;
  float RotationPower = 0.f;
  /// By tilt.
  Curve RotationCurve;

 private:
  void OnCreate() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

  void Buoy(float height);
  void PullDown(float height);
  void LevelOut();
  void Drift(Vec2 direction);
  Routine ResetHitByShark();

  Ref<Body> m_Rig;
  Ref<Collider> m_Col;
  Vec2 m_MoveDirection{0.f};
  float m_DriftSpeed = 0.f;
  bool m_WaterSplat = false;
  bool m_HitByShark = false;
  /// The water line in this frame, which is never quite still.
  float m_WaterLevel = 0.f;
  /// The tilt: 0 lying level, 1 standing on end.
  float m_RotationController = 0.f;
};

}  // namespace driftshot
