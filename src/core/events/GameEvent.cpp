/*
 * Keeps the run's events by name and passes each raise on to the listeners registered at that
 * moment.
 */
#include "core/events/GameEvent.hpp"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/base/Services.hpp"

namespace driftshot {
namespace {

struct GameEventAssets {
  std::map<std::string, GameEvent> byName;
};

}  // namespace

Ref<GameEvent> GameEvent::Named(std::string_view name) {
  // Builds the event on the first request and finds it afterwards. Map elements stay in place, so
  // earlier references survive later additions.
  return Service<GameEventAssets>().byName.try_emplace(std::string(name), name).first->second;
}

void GameEvent::Invoke() const {
  // A response may switch listeners on or off.
  const auto listeners = eventListeners;
  for (const auto& listener : listeners | std::views::reverse) {
    // With A, B and C registered, C answers first. If C switches A off, A is skipped; a listener
    // that C adds waits for the next raise.
    if (listener && std::ranges::count(eventListeners, listener) > 0) listener->OnEventRaised();
  }
}

void GameEvent::RegisterListener(Ref<GameEventListener> listener) {
  if (std::ranges::count(eventListeners, listener) == 0) eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(Ref<GameEventListener> listener) { std::erase(eventListeners, listener); }

void GameEventListener::OnDisable() {
  if (Event) Event->UnregisterListener(this);
}

}  // namespace driftshot
