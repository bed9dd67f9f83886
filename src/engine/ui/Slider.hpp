#pragma once

#include "engine/ui/Control.hpp"

namespace driftshot {

/// A value in a range, set by pressing or dragging. When it is not interactable it serves as a progress bar, and leaves
/// the pointer to the button or list that it sits in.
class Slider : public Control, public DragHandler {
 public:
  struct Settings {
    float min = 0.f;
    float max = 1.f;
    float value = 0.f;
    bool wholeNumbers = false;
    /// An image with a fill gets the amount; any other rectangle is anchored over that share of its parent.
    Ref<RectTransform> fill;
    /// Travels from one end of its parent to the other.
    Ref<RectTransform> handle;
    Axis axis = kHorizontal;
    bool interactable = true;
  };

  Slider() : Slider(Settings{}) {}
  explicit Slider(const Settings& settings) : Control(settings.interactable), m_Settings(settings) {}

  float Value() const { return m_Settings.value; }
  /// Clamps, and notifies at once if that is a change.
  void SetValue(float value);
  float NormalizedValue() const { return InverseLerp(Min(), Max(), Value()); }
  float Min() const { return m_Settings.min; }
  float Max() const { return m_Settings.max; }

  bool Listens() const override { return Interactable(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> onValueChanged;

 protected:
  void OnAttached() override;

 private:
  void SetValueWithoutNotify(float value);
  void ShowValue() const;

  Settings m_Settings;
};

}  // namespace driftshot
