#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

struct ShakeObjectSettings {
  float _time = 0.05f;
  float _distance = 0.075f;
};

/// Shakes its object each time that it is enabled, and then disables itself: place it `.Disabled()`.
/// The shake never lifts the object above its parent's origin, so it suits one that rests at or below y 0.
class ShakeObject : public Configured<ShakeObjectSettings> {
 public:
  using Configured::Configured;

  /// Does nothing during a shake.
  void StartShake();

 private:
  void OnCreate() override { m_StartPosition = Object().LocalPosition(); }
  void OnEnable() override { StartShake(); }
  void Update() override;

  Vec3 m_StartPosition{0.f};
  float m_Timer = 0.f;
  bool m_ShakeEffect = false;
};

}  // namespace driftshot
