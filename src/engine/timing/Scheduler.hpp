#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/timing/Routine.hpp"

namespace driftshot {

/// Decides what, besides the end of its owner, stops a routine.
enum class RoutineKind { WhileActive, Task, DelayedCall };

/// A started routine and what it is waiting for.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(Owner startedBy, Routine body, RoutineKind ofKind, std::string_view called)
      : owner(startedBy), routine(std::move(body)), kind(ofKind), name(called) {}

  bool Ended() const { return stopped || owner.Expired(); }

  Owner owner;
  Routine routine;
  RoutineKind kind;
  std::string name;

  /// The innermost of the routines that await each other.
  std::coroutine_handle<> waiter;
  Wait wait;
  double dueAt = 0.0;
  std::int64_t waitingSinceFrame = 0;
  bool stopped = false;
};

/// Resumes routines, in the order in which they were started.
class Scheduler {
 public:
  RoutineHandle Start(Owner owner, Routine routine, RoutineKind kind, std::string_view name = {});
  /// Stops the owner's routines of one kind: those of that name or, without a name, all.
  void Stop(Owner owner, RoutineKind kind, std::string_view name = {});

  void ResumeDue(ResumePoint point);

  /// Notes what the routine that is running now has come to wait for.
  void Suspend(std::coroutine_handle<> waiter, Wait wait);

 private:
  void Resume(RunningRoutine& running);

  std::vector<std::unique_ptr<RunningRoutine>> m_Routines;
  RunningRoutine* m_Current = nullptr;
};

}  // namespace driftshot
