#pragma once

#include <initializer_list>
#include <utility>

#include "engine/base/Event.hpp"

namespace driftshot {

/// An event whose calls can be written down in a behaviour's settings: `{barrel, &Barrel::HitTarget}` or
/// `{[] { ... }}` for one, `{{door, &Door::Open}, {bell, &Bell::Ring}}` for several.
class EventList : public Event<> {
 public:
  EventList() = default;
  EventList(std::initializer_list<Handler> calls) {
    for (const Handler& call : calls) Add(call);
  }
  template <class Target, class Call>
  EventList(Ref<Target> owner, Call call) {
    Add(owner, std::move(call));
  }
};

}  // namespace driftshot
