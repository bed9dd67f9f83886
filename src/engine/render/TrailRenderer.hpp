#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/render/Ribbon.hpp"

namespace driftshot {

/// Draws a band along where its object has lately been. The style's ramps run from the object back to the tail.
class TrailRenderer : public Renderer {
 public:
  struct Settings {
    float seconds = 0.3f;  ///< How much game time the trail reaches back.
    RibbonStyle style{.width = {0.2f, 0.f}, .color = FadeOut()};
    SortingLayer sortingLayer;
    int order = 0;
    float spacing = 0.1f;  ///< How far the object moves, in the world, before the trail gains a point.
  };

  TrailRenderer() : TrailRenderer(Settings{}) {}
  explicit TrailRenderer(const Settings& settings)
      : Renderer(settings.sortingLayer, settings.order), m_Settings(settings) {}

  RibbonStyle& Style() { return m_Settings.style; }
  void SetGradient(Gradient gradient) { m_Settings.style.color = std::move(gradient); }

  /// While this is off the trail stays behind and fades. Switching it on again starts a new one.
  void SetEmitting(bool emitting);

  /// Forgets the trail, as after moving the object by a jump.
  void Clear();

  /// The trail in the world, head first.
  std::span<const Vec2> Points() const { return m_Points; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const Component& original) override;
  void Render(DrawList& list) override;

  void Advance();
  void MoveHead(Vec2 position, float now);
  void ShortenTail(float oldest);

  Settings m_Settings;
  std::vector<Vec2> m_Points;
  std::vector<float> m_Times;
  bool m_Emitting = true;
};

}  // namespace driftshot
