#pragma once

#include <vector>

#include "engine/render/Gradient.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class SpriteRenderer;

/// The life of a flake or a petal, which comes out of nothing and goes back to it.
inline Gradient FadeInAndOut(const Color& color) {
  return {color.WithAlpha(0.f), color, color, color, color.WithAlpha(0.f)};
}

/// Shows a world's scenery on the map only while the camera is near it. Far layers hardly move as the camera travels,
/// so neighbouring worlds would otherwise stand in front of each other.
class NearbyScenery : public Component {
 public:
  /// What is shown and hidden: a child of this object.
  Ref<SceneObject> scenery;

 private:
  struct Picture {
    Ref<SpriteRenderer> renderer;
    float fullAlpha;
  };

  void OnStart() override;
  void Update() override;
  float PresenceFrom(float cameraX) const;
  void Show(float presence);

  std::vector<Picture> m_Pictures;
  float m_Presence = 0.f;
  float m_LastCameraX = 0.f;
};

}  // namespace driftshot
