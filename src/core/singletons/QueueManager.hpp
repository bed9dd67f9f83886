#pragma once

#include <utility>

#include "core/ActionQueue.hpp"
#include "core/singletons/Singleton.hpp"

namespace driftshot {

/// The run's shared line of actions that wait their turn.
class QueueManager : public Singleton<QueueManager> {
 public:
  void EnqueueAction(Action action) { m_MainQueue.Push(std::move(action)); }
  /// Runs the action that has waited longest, if any waits.
  void DequeueNext() { m_MainQueue.RunNext(); }

 private:
  ActionQueue m_MainQueue;
};

}  // namespace driftshot
