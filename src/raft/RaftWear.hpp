#pragma once

#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class SpriteRenderer;

/// Shows what the hull or piece on its object has been through: it flashes at every hit, and cracks as it weakens.
class RaftWear : public Component {
 public:
  struct Crack {
    /// On an inactive object.
    Ref<SpriteRenderer> picture;
    /// From slight to bad.
    std::vector<Sprite> stages;
    /// It opens once that share of the health is lost.
    float opensAt = 0.f;
  };

  struct Settings {
    std::vector<Crack> cracks;
    /// How white a hit makes it.
    float flash = 0.8f;
  };

  explicit RaftWear(const Settings& settings) : m_Settings(settings) {}

 private:
  void OnCreate() override;
  void ShowHit(float healthLeft);

  Settings m_Settings;
};

}  // namespace driftshot
