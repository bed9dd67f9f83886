#pragma once

#include <vector>

namespace driftshot {

/// Damage that strikes a crew member or a raft piece some turns after the hit.
struct TimedDamageTask {
  float Damage = 0.f;
  /// Turns of the victim's own side that are still to begin before it strikes.
  int RoundCounter = 0;
};

/// Counts every task down by one turn. Those that are due are taken out, and their damages returned in order.
inline std::vector<float> TakeDueDamage(std::vector<TimedDamageTask>& tasks) {
  std::vector<float> due;
  std::vector<TimedDamageTask> pending;
  for (TimedDamageTask task : tasks) {
    if (--task.RoundCounter == 0) {
      due.push_back(task.Damage);
    } else {
      pending.push_back(task);
    }
  }
  tasks = std::move(pending);
  return due;
}

}  // namespace driftshot
