/*
 * Indexes `AllEventsInList` by name and raises events through that index. `InitializeDictionary`
 * must run before `ExecuteEvent`, and again after the list changes; a name missing from the index
 * only logs a warning.
 */
#include "core/events/EventManagerScriptable.hpp"

#include <stdexcept>

#include "core/events/GameEvent.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {
namespace {

// A component goes by its object's name, any other sender by its own description, and an empty
// sender by an empty string.
std::string NameOf(Owner sender) {
  if (const auto component = sender.As<const Component>()) return component->Object().Name();
  return sender ? sender->Describe() : "";
}

}  // namespace

void EventManagerScriptable::InitializeDictionary() {
  // Start-up may run this again, and entries left over would make each name look like a duplicate.
  AllEvents.clear();
  for (const auto& event : AllEventsInList) {
    const bool added = AllEvents.emplace(event->Name(), event).second;
    if (!added) throw std::invalid_argument("Two events are named " + event->Name());
  }
}

void EventManagerScriptable::ExecuteEvent(Owner sender, std::string_view nameOfEvent) const {
  if (ViewDebug) Log::Info("<color=orange>{}</Color>-{}", NameOf(sender), nameOfEvent);

  const auto found = AllEvents.find(nameOfEvent);
  if (found == AllEvents.end()) return Log::Warning("You try to execute event that don't exist in AllEventList");
  found->second->Invoke();
}

}  // namespace driftshot
