#pragma once

#include "battle/hazards/ShotCatcher.hpp"

namespace driftshot {

/// The shark that rises under a shot which falls short, and throws it on.
class SharkMissShotController : public ShotCatcher {
 public:
  /// `hitPoint` is where the shot is going to meet the water.
  void InitShark(Ref<Projectile> target, Vec2 hitPoint);
  /// The shot has hit something else.
  void DeactivateSharkSystem() { Leave(); }
  void SharkGetHit() { m_StopMovmenet = true; }

 private:
  void Update() override;
  void Seize(Vec2 aim) override;
  void AfterThrow() override { SharkGetHit(); }
  float DistanceLeft() const;

  /// How far the shot had to go at its launch, along x.
  float m_MaxDis = 0.f;
  Vec2 m_hitPoint{0.f};
  Vec2 m_StartPos{0.f};
  Vec2 m_EndPos{0.f};
  Vec2 m_HidePos{0.f};
};

}  // namespace driftshot
