#pragma once

#include "engine/ui/Pointer.hpp"

namespace driftshot {

enum class ControlState { Normal, Pressed, Disabled };

/// A component beside a control that shows its state: by sinking, squashing or greying out.
class ControlFeedback {
 public:
  /// Called on each change, and with `atOnce` whenever the control appears.
  virtual void ShowState(ControlState state, bool atOnce) = 0;

 protected:
  ~ControlFeedback() = default;
};

/// What buttons, toggles, sliders and text fields share. A control takes presses on its whole rectangle, and on any
/// child that stops the pointer.
class Control : public UiComponent, public PointerTarget, public PressHandler {
 public:
  /// Its own switch. Only this makes it look disabled: a locked `CanvasGroup` silences it without a change of look.
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);
  /// Whether it would answer a press now: running, interactable, and in no locked group.
  bool Responds() const;

  ControlState State() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  explicit Control(bool interactable) : m_Interactable(interactable) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowState(bool atOnce);

  bool m_Interactable;
  bool m_Pressed = false;
  ControlState m_Shown = ControlState::Normal;
};

}  // namespace driftshot
