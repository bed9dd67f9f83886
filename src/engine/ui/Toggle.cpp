/*
 * Switches a two-state control and keeps a group to at most one toggle on. Each change of state
 * goes through Switch, which joins the group, updates the two state objects, switches the others
 * off and then notifies. Toggle and ToggleGroup call back into each other, so both set their flags
 * before they call on.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/scene/SceneObject.hpp"

namespace driftshot {

Toggle::Toggle(const Settings& settings)
    : Control(settings.interactable),
      m_IsOn(settings.isOn),
      m_SeeksGroup(settings.grouped),
      m_WhenOn(settings.whenOn),
      m_WhenOff(settings.whenOff) {}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // An explicit call, even with null or the same group, ends the search for a group above.
  m_SeeksGroup = false;
  if (group == m_Group) return;
  if (m_Group) std::erase(m_Group->m_Toggles, Ref<Toggle>(this));
  m_Group = group;
  if (!group) return;
  std::erase(group->m_Toggles, Ref<Toggle>());
  group->m_Toggles.push_back(this);
  if (m_IsOn) group->SwitchOffAllBut(this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool heldOn = m_IsOn && m_Group;
  if (Responds() && !heldOn) SetOn(!m_IsOn);
}

void Toggle::OnAttached() {
  Control::OnAttached();
  ShowValue();
}

void Toggle::Switch(bool on, bool notify) {
  JoinGroupAbove();
  // Gathering comes before the flag changes, so that toggles that start on settle among themselves
  // first and this change has the last word.
  if (m_Group) m_Group->GatherToggles();
  if (std::exchange(m_IsOn, on) == on) return;
  ShowValue();
  if (on && m_Group) m_Group->SwitchOffAllBut(this, notify);
  // A listener of the old toggle may have switched this one again, which has then been reported.
  if (notify && m_IsOn == on) onValueChanged.Invoke(on);
}

void Toggle::JoinGroupAbove() {
  if (!m_SeeksGroup) return;
  if (const auto group = Object().GetInParents<ToggleGroup>()) SetGroup(group);
}

void Toggle::ShowValue() const {
  if (m_WhenOn) m_WhenOn->SetActive(m_IsOn);
  if (m_WhenOff) m_WhenOff->SetActive(!m_IsOn);
}

void ToggleGroup::GatherToggles() {
  // Its toggles are often set before they have ever been active.
  if (std::exchange(m_Gathered, true)) return;
  Object().ForEachInChildren<Toggle>([](Toggle& toggle) { toggle.JoinGroupAbove(); }, Inactive::Include);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
  GatherToggles();
  // Runs on a copy, because listeners may join or leave the group meanwhile.
  for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
    if (kept && !kept->IsOn()) return;
    if (toggle && toggle.Get() != kept) toggle->Switch(false, notify);
  }
}

}  // namespace driftshot
