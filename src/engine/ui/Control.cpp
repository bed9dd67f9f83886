/*
 * Tracks whether a control is pressed or disabled and tells the ControlFeedback components on its
 * object. Pointer events and SetInteractable change the flags, then ShowState reports the result
 * if it differs from the last one shown.
 */
#include "engine/ui/Control.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace driftshot {

void Control::SetInteractable(bool interactable) {
  m_Interactable = interactable;
  // Locking drops a press, so unlocking does not bring it back.
  m_Pressed &= interactable;
  ShowState(false);
}

bool Control::Responds() const { return IsRunning() && m_Interactable && CanvasGroup::EffectOn(Object()).interactable; }

ControlState Control::State() const {
  if (!m_Interactable) return ControlState::Disabled;
  return m_Pressed ? ControlState::Pressed : ControlState::Normal;
}

void Control::OnPointerDown(const PointerEvent&) {
  m_Pressed = Responds();
  ShowState(false);
}

void Control::OnPointerUp(const PointerEvent&) {
  m_Pressed = false;
  ShowState(false);
}

void Control::OnEnable() { ShowState(true); }

void Control::OnDisable() { m_Pressed = false; }

void Control::ShowState(bool atOnce) {
  // While not running, m_Shown stays as it was; OnEnable then reports the state even if it is
  // unchanged.
  if (!IsRunning() || (std::exchange(m_Shown, State()) == State() && !atOnce)) return;
  Object().ForEach<ControlFeedback>([&](ControlFeedback& feedback) { feedback.ShowState(m_Shown, atOnce); });
}

}  // namespace driftshot
