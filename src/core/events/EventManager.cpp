/*
 * Keeps one `Event` per name in a map. Listening creates the entry; stopping and triggering only
 * look it up, so an unknown name does nothing and adds nothing.
 */
#include "core/events/EventManager.hpp"

namespace driftshot {

void EventManager::StartListening(std::string_view eventName, Listener<> listener) {
  eventDictionary[std::string(eventName)].Add(std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const Listener<>& listener) {
  const auto found = eventDictionary.find(eventName);
  if (found != eventDictionary.end()) found->second.Remove(listener);
}

void EventManager::TriggerEvent(std::string_view eventName) const {
  const auto found = eventDictionary.find(eventName);
  if (found != eventDictionary.end()) found->second.Invoke();
}

}  // namespace driftshot
