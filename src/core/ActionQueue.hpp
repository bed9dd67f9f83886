#pragma once

#include <queue>
#include <utility>

#include "engine/base/Event.hpp"

namespace driftshot {

/// Runs an action that its giver was free to leave out.
inline void RunIfSet(const Action& action) {
  // A copy, because an action may well replace the very field that holds it.
  if (action) Action{action}();
}

/// Actions that run first in, first out, one at a time. An empty action takes its turn and does nothing.
class ActionQueue {
 public:
  void Push(Action action) { m_Actions.push(std::move(action)); }
  int Count() const { return static_cast<int>(m_Actions.size()); }

  void RunNext() {
    if (m_Actions.empty()) return;
    const Action next = std::move(m_Actions.front());
    m_Actions.pop();
    RunIfSet(next);
  }

 private:
  std::queue<Action> m_Actions;
};

}  // namespace driftshot
