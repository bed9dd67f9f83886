#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class GameEventListener;

/// A cue that code raises and the scenes answer, mostly with a sound.
class GameEvent : public Tracked {
 public:
  explicit GameEvent(std::string_view name) : m_Name(name) {}

  /// The run's one event of that name. It outlives the scenes whose listeners come and go.
  static Ref<GameEvent> Named(std::string_view name);

  const std::string& Name() const { return m_Name; }

  /// Tells the listeners, the newest first.
  void Invoke() const;
  void RegisterListener(Ref<GameEventListener> listener);
  void UnregisterListener(Ref<GameEventListener> listener);

 private:
  std::string m_Name;
  std::vector<Ref<GameEventListener>> eventListeners;
};

/// Answers an event for as long as it is enabled.
class GameEventListener : public Component {
 public:
  void OnEventRaised() const { Response.Invoke(); }

  Ref<GameEvent> Event;
  driftshot::Event<> Response;

 private:
  void OnEnable() override { Event->RegisterListener(this); }
  void OnDisable() override;
};

}  // namespace driftshot
