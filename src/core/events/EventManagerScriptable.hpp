#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Cues.hpp"
#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class GameEvent;

/// The bus on which code raises a `GameEvent` by its name. `RaiseCue` is the short way to it.
class EventManagerScriptable : public SingletonObj<EventManagerScriptable> {
 public:
  /// Indexes the events by name. Throws `std::invalid_argument` if two share one.
  void InitializeDictionary();
  /// Raises the event of that name. The sender only serves the trace.
  void ExecuteEvent(Owner sender, std::string_view nameOfEvent) const;

  std::vector<Ref<GameEvent>> AllEventsInList;
  /// Logs every event that is raised.
  bool ViewDebug = false;

 private:
  std::map<std::string, Ref<GameEvent>, std::less<>> AllEvents;
};

}  // namespace driftshot
