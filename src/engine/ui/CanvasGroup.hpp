#pragma once

#include "engine/render/Drawable.hpp"

namespace driftshot {

/// Fades, locks or lets the pointer through everything on its object and below. The three are inherited separately:
/// a group at alpha 0 still takes taps.
class CanvasGroup final : public Drawable {
 public:
  struct Settings {
    float alpha = 1.f;
    /// When false, controls still stop the pointer but do not answer it.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksRaycasts = true;
  };

  CanvasGroup() = default;
  explicit CanvasGroup(const Settings& settings) : m_Settings(settings) {}

  float Alpha() const { return m_Settings.alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return m_Settings.interactable; }
  void SetInteractable(bool interactable) { m_Settings.interactable = interactable; }
  bool BlocksRaycasts() const { return m_Settings.blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_Settings.blocksRaycasts = blocks; }
  void Set(float alpha, bool interactable, bool blocksRaycasts);

  /// What the groups on an object and above it come to.
  static Settings EffectOn(const SceneObject& object);

 private:
  void Arrange(DrawList& list) override;
  void OnCloned(const Component& original) override;

  Settings m_Settings;
};

}  // namespace driftshot
