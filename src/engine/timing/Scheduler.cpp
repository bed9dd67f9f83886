/*
 * Runs coroutines across frames. Start puts a routine in the list and runs it to its first wait,
 * where `Wait::await_suspend` hands the wait to Suspend, which notes it on m_Current. ResumeDue
 * goes on with those whose wait is over, and has to be called for each resume point of a frame.
 * Stopping only sets a flag; the frames of ended routines are freed at the end of ResumeDue.
 */
#include "engine/timing/Scheduler.hpp"

#include "engine/base/Services.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

double NowFor(const Wait& wait) {
  const FrameClock& clock = Service<FrameClock>();
  return wait.unscaled ? clock.unscaledNow : clock.now;
}

bool IsDue(const RunningRoutine& running, ResumePoint point) {
  const Wait& wait = running.wait;
  if (running.Ended() || wait.point != point) return false;
  if (point != ResumePoint::AfterUpdate) return true;
  // A wait begun in this frame is not over in it, so a loop around `Seconds(0)` makes one turn a
  // frame.
  if (running.waitingSinceFrame == Time::FrameCount()) return false;
  return wait.condition ? wait.condition() : NowFor(wait) >= running.dueAt;
}

Routine WaitThenCall(Wait wait, Action action) {
  co_await wait;
  action();
}

RoutineHandle StartDelayedCall(Owner owner, Wait wait, Action action, std::string_view name) {
  return Service<Scheduler>().Start(owner, WaitThenCall(std::move(wait), std::move(action)), RoutineKind::DelayedCall,
                                    name);
}

}  // namespace

RoutineHandle Scheduler::Start(Owner owner, Routine routine, RoutineKind kind, std::string_view name) {
  if (owner.Expired()) return {};
  auto& running = *m_Routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), kind, name));
  running.waiter = running.routine.m_Handle;
  // The first stretch runs before Start returns, so the handle may already belong to an ended
  // routine.
  Resume(running);
  return RoutineHandle(running);
}

void Scheduler::Stop(Owner owner, RoutineKind kind, std::string_view name) {
  for (const auto& running : m_Routines) {
    if (running->kind == kind && running->owner == owner && (name.empty() || running->name == name)) {
      running->stopped = true;
    }
  }
}

void Scheduler::ResumeDue(ResumePoint point) {
  // The count is taken beforehand: routines started during the pass have just run to their first
  // wait and get their turn in a later pass. They may make the list grow, but `running` stays
  // valid, as the list holds pointers.
  for (std::size_t i = 0, count = m_Routines.size(); i < count; ++i) {
    RunningRoutine& running = *m_Routines[i];
    try {
      if (IsDue(running, point)) Resume(running);
    } catch (...) {
      running.stopped = true;
      ReportException(running.owner);
    }
  }
  // Only here is no routine on the stack, so only here can their frames go.
  std::erase_if(m_Routines, [](const auto& running) { return running->Ended(); });
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, Wait wait) {
  m_Current->waiter = waiter;
  m_Current->dueAt = NowFor(wait) + wait.seconds;
  m_Current->waitingSinceFrame = Time::FrameCount();
  // Moved last, because the due time is worked out from it: two seconds asked for at 12.5 are over
  // at 14.5.
  m_Current->wait = std::move(wait);
}

void Scheduler::Resume(RunningRoutine& running) {
  // A running routine may start another, so the outer one must become current again afterwards.
  RunningRoutine* const outer = std::exchange(m_Current, &running);
  running.waiter.resume();
  m_Current = outer;

  if (!running.routine.m_Handle.done()) return;
  running.stopped = true;
  // Rethrows here what escaped the routine's body, which the promise has kept until now.
  Contain(running.owner, [&] { running.routine.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiter) { Service<Scheduler>().Suspend(waiter, *this); }

bool RoutineHandle::IsRunning() const { return m_Routine && !m_Routine->Ended(); }

void RoutineHandle::Stop() const {
  if (m_Routine) m_Routine->stopped = true;
}

RoutineHandle StartTask(Owner owner, Routine routine) {
  return Service<Scheduler>().Start(owner, std::move(routine), RoutineKind::Task);
}

RoutineHandle CallAfter(Owner owner, float seconds, Action action, std::string_view name) {
  return StartDelayedCall(owner, Seconds(seconds), std::move(action), name);
}

RoutineHandle CallAfterRealSeconds(Owner owner, float seconds, Action action, std::string_view name) {
  return StartDelayedCall(owner, RealSeconds(seconds), std::move(action), name);
}

void CancelCalls(Owner owner, std::string_view name) {
  Service<Scheduler>().Stop(owner, RoutineKind::DelayedCall, name);
}

}  // namespace driftshot
