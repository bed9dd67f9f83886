#pragma once

#include <vector>

#include "engine/ui/Control.hpp"

namespace driftshot {

class ToggleGroup;

/// A switch that a tap flips.
class Toggle : public Control {
 public:
  struct Settings {
    bool isOn = false;
    /// Objects that are active only in that state.
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    /// Joins the nearest `ToggleGroup` above it, unless it has been given a group by then.
    bool grouped = false;
    bool interactable = true;
  };

  Toggle() : Toggle(Settings{}) {}
  explicit Toggle(const Settings& settings);

  bool IsOn() const { return m_IsOn; }
  /// Notifies at once, and only of a change. In a group, the old toggle's "off" comes before this one's "on".
  void SetOn(bool on) { Switch(on, true); }
  void SetOnWithoutNotify(bool on) { Switch(on, false); }

  Ref<ToggleGroup> Group() const { return m_Group; }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 protected:
  void OnAttached() override;
  void OnCreate() override { JoinGroupAbove(); }

 private:
  friend class ToggleGroup;

  void Switch(bool on, bool notify);
  void JoinGroupAbove();
  void ShowValue() const;

  bool m_IsOn;
  bool m_SeeksGroup;
  Ref<SceneObject> m_WhenOn;
  Ref<SceneObject> m_WhenOff;
  Ref<ToggleGroup> m_Group;
};

/// Keeps at most one of its toggles on. A tap does not switch off the toggle that is on; code may.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;

  void OnCreate() override { GatherToggles(); }
  void GatherToggles();
  void SwitchOffAllBut(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> m_Toggles;
  bool m_Gathered = false;
};

}  // namespace driftshot
