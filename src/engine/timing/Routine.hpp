#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/Event.hpp"
#include "engine/base/Ref.hpp"

namespace driftshot {

/// The moments of a frame at which routines go on.
enum class ResumePoint { AfterUpdate, LastPhase, EndOfFrame };

/// What a routine waits for. Made by the functions below, and used with `co_await`.
class Wait {
 public:
  Wait() = default;
  explicit Wait(ResumePoint at, float duration = 0.f, bool ignoresScale = false)
      : point(at), seconds(duration), unscaled(ignoresScale) {}
  explicit Wait(std::function<bool()> until) : condition(std::move(until)) {}

  bool await_ready() const { return condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}

  ResumePoint point = ResumePoint::AfterUpdate;
  float seconds = 0.f;
  bool unscaled = false;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(); }
/// Game time. Even a wait of zero takes a frame.
inline Wait Seconds(float seconds) { return Wait(ResumePoint::AfterUpdate, seconds); }
/// Time that ignores the time scale.
inline Wait RealSeconds(float seconds) { return Wait(ResumePoint::AfterUpdate, seconds, true); }
/// After the late update, before doomed objects are destroyed.
inline Wait LastPhase() { return Wait(ResumePoint::LastPhase); }
/// After doomed objects are destroyed and the frame is drawn.
inline Wait EndOfFrame() { return Wait(ResumePoint::EndOfFrame); }
/// Goes on at once if the condition holds, else in the first frame in which it does.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A procedure that is spread over frames. It does nothing until it is started, or awaited by another routine.
///
/// A routine outlives the call that made it, so it takes its arguments by value and is never a lambda with
/// captures. Give a name to any lambda or braced record before passing it inside a `co_await` expression:
/// g++ 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
  ~Routine() {
    if (m_Handle) m_Handle.destroy();
  }

  bool await_ready() const { return m_Handle.done(); }
  Handle await_suspend(std::coroutine_handle<> caller) const {
    m_Handle.promise().caller = caller;
    return m_Handle;
  }
  void await_resume() const {
    if (m_Handle.promise().failure) std::rethrow_exception(m_Handle.promise().failure);
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : m_Handle(handle) {}

  Handle m_Handle;
};

class RunningRoutine;

/// Watches a started routine or a delayed call.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> routine) : m_Routine(routine) {}

  bool IsRunning() const;
  /// Ends it where it waits. Harmless once it has ended.
  void Stop() const;

 private:
  Ref<RunningRoutine> m_Routine;
};

/// Runs a routine up to its first wait, and on from there for as long as its owner lives.
/// Unlike `Component::StartRoutine` it does not mind the owner's object being inactive.
RoutineHandle StartTask(Owner owner, Routine routine);

/// Calls `action` after that much game time, unless the owner is gone. The name serves `CancelCalls`.
RoutineHandle CallAfter(Owner owner, float seconds, Action action, std::string_view name = {});
RoutineHandle CallAfterRealSeconds(Owner owner, float seconds, Action action, std::string_view name = {});

/// Drops the owner's delayed calls of that name; without a name, all of them.
void CancelCalls(Owner owner, std::string_view name = {});

}  // namespace driftshot
