#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot::Kit {

/// Keeps a piece of decoration alive, whatever the time scale. Use only the settings that are wanted.
class IdleMotion final : public Component {
 public:
  struct Settings {
    /// Degrees a second, anticlockwise.
    float spin = 0.f;
    /// How far it swings to either side of where it was put: in place, in degrees, and as a share of its scale.
    Vec2 sway{0.f};
    float rock = 0.f;
    float pulse = 0.f;
    /// The seconds that one swing there and back takes, and the share of one that it starts at.
    float period = 3.f;
    float phase = 0.f;
    /// Tiles a second, for a tiled `Image`.
    Vec2 scroll{0.f};
  };

  explicit IdleMotion(const Settings& settings) : m_Settings(settings) {}

 private:
  void Update() override;

  Settings m_Settings;
  float m_Seconds = 0.f;
  /// Where in its swing it was last frame. Only the change is applied, so the layout stays free to move it.
  float m_Swing = 0.f;
  float m_Lean = 0.f;
};

}  // namespace driftshot::Kit
