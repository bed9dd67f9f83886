#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

/// Bobs its object about the place in the world where it starts. Objects of equal speed bob in step.
class WaterFloat : public Component {
 public:
  struct Settings {
    float maxDistance = 0.f;
    float speed = 1.f;
  };

  WaterFloat() = default;
  explicit WaterFloat(const Settings& settings) : maxDistance(settings.maxDistance), speed(settings.speed) {}

  /// How far it rises, and how far it dips.
  float maxDistance = 0.f;
  /// Strokes a second; two make a cycle.
  float speed = 1.f;

 private:
  void OnStart() override;
  void Update() override;

  Vec3 startPos{0.f};
  Vec3 upPos{0.f};
  Vec3 downPos{0.f};
  /// 0 at the bottom, 1 at the top.
  float controller = 0.f;
};

}  // namespace driftshot
