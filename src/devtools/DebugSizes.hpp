#pragma once

#include "engine/base/Math.hpp"
#include "engine/render/Renderer.hpp"

namespace driftshot {

/// Outlines a box, a circle and a downward ray at its object, for judging sizes by eye. It also shows the ray of a
/// `MU_Raycast`, the way of a `PointsPath` and the throw of a `ShotCatcher` that share its object.
class DebugSizes : public Renderer {
 public:
  struct Settings {
    Vec2 boxSize{0.f};
    float circleSize = 0.f;
    float rayScale = 0.f;
  };

  DebugSizes() : DebugSizes(Settings{}) {}
  explicit DebugSizes(const Settings& settings);

 private:
  void Render(DrawList& list) override;

  Settings m_Settings;
};

}  // namespace driftshot
