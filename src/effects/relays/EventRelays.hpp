#pragma once

#include <string>
#include <vector>

#include "effects/Configured.hpp"
#include "effects/EventList.hpp"

namespace driftshot {

struct EnableDisableCallsSettings {
  EventList onEnable;
  EventList onDisable;
  /// Makes the two strictly take turns.
  bool Connected = false;
};

/// Raises a list when its object appears, and another when it goes.
class EnableDisableCalls : public Configured<EnableDisableCallsSettings> {
 public:
  using Configured::Configured;

 private:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }
  void Switch(bool enabled);

  bool m_IsEnabled = false;
};

struct EventsByIndexSettings {
  std::vector<EventList> events;
  bool TimedIventOnStart = false;
  float TimedEventDelayOnStart = 0.f;
  EventList timedEvent;
};

/// Numbered lists for code to raise, and one more that can be raised after a delay.
class EventsByIndex : public Configured<EventsByIndexSettings> {
 public:
  using Configured::Configured;

  /// Throws when there is no such list.
  void InvokeEvent(int index) { events.at(index).Invoke(); }
  void InvokeTimedEvent(float time);
  void TimedInvoke() { timedEvent.Invoke(); }

 private:
  void OnStart() override;
};

struct NumberedEvents {
  std::vector<EventList> Events;
};

/// Numbered lists for controls to raise.
class InvokeEvent : public Configured<NumberedEvents> {
 public:
  using Configured::Configured;

  void InvokeEventAt(int index) { Events.at(index).Invoke(); }
};

/// Numbered lists for the animator on its object to raise, with a cue named by the number: "0", "1".
class AnimatorEvents : public Configured<NumberedEvents> {
 public:
  using Configured::Configured;

  void AnimationEvents(int index) { Events.at(index).Invoke(); }

 private:
  void OnCreate() override;
  void OnCue(const std::string& cue);
};

struct SettingsStoreCallsSettings {
  std::string SettingsStoreKey;
  EventList SettingsStoreEvent;
};

/// Raises a list whenever its object is created, until it has once been marked as done on this device.
class SettingsStoreCalls : public Configured<SettingsStoreCallsSettings> {
 public:
  using Configured::Configured;

  /// Marks it as done.
  void SaveSettingsStore();

 private:
  void OnCreate() override;
};

}  // namespace driftshot
