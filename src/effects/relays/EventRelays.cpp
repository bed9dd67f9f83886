/*
 * Turns a component coming and going, a delay, an animator's cue or a stored flag into raised
 * event lists.
 */
#include "effects/relays/EventRelays.hpp"

#include <charconv>

#include "engine/animation/Animator.hpp"
#include "engine/storage/KeyValueStore.hpp"

namespace driftshot {

void EnableDisableCalls::Switch(bool enabled) {
  // With Connected, the exchange stores the new state and yields the old, so a repeat is dropped.
  // The state starts false, so a disable before the first enable raises nothing.
  if (Connected && std::exchange(m_IsEnabled, enabled) == enabled) return;
  (enabled ? onEnable : onDisable).Invoke();
}

void EventsByIndex::InvokeTimedEvent(float time) {
  After(time, [this] { TimedInvoke(); });
}

void EventsByIndex::OnStart() {
  if (TimedIventOnStart) InvokeTimedEvent(TimedEventDelayOnStart);
}

void AnimatorEvents::OnCreate() {
  if (const Ref<Animator> animator = Object().Get<Animator>()) animator->onCue.Add(this, &AnimatorEvents::OnCue);
}

void AnimatorEvents::OnCue(const std::string& cue) {
  int index = 0;
  // A cue that does not begin with a number is ignored.
  if (std::from_chars(cue.data(), cue.data() + cue.size(), index).ec == std::errc()) AnimationEvents(index);
}

void SettingsStoreCalls::SaveSettingsStore() { Service<KeyValueStore>().SetInt(SettingsStoreKey, 1); }

void SettingsStoreCalls::OnCreate() {
  if (Service<KeyValueStore>().GetInt(SettingsStoreKey) == 0) SettingsStoreEvent.Invoke();
}

}  // namespace driftshot
