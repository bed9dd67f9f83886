/*
 * Drives a component's life from its flags: `SetEnabled` and `End` change one and leave it to
 * `RefreshState` to run the callbacks that are due.
 */
#include "engine/scene/Component.hpp"

#include <fmt/core.h>

#include "engine/base/Services.hpp"
#include "engine/scene/World.hpp"
#include "engine/timing/Scheduler.hpp"

namespace driftshot {

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  // Before it is attached, a component has no object to ask, so the wish is only noted.
  if (m_Object) RefreshState();
}

void Component::Remove() { Service<World>().m_DoomedComponents.push_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_Object->IsActive()) return {};
  m_HasRoutines = true;
  return Service<Scheduler>().Start(this, std::move(routine), RoutineKind::WhileActive);
}

void Component::StopAllRoutines() {
  // The flag spares the scheduler a call for a component that has started no routine since the
  // last stop.
  if (std::exchange(m_HasRoutines, false)) Service<Scheduler>().Stop(this, RoutineKind::WhileActive);
}

RoutineHandle Component::After(float seconds, Action action, std::string_view name) {
  return CallAfter(this, seconds, std::move(action), name);
}

std::string Component::Describe() const { return fmt::format("{} on {}", Tracked::Describe(), m_Object->Path()); }

void Component::WatchMoves() { m_Object->m_MovesAreWatched = true; }

void Component::RefreshState() {
  if (!m_Object->IsActive()) {
    StopAllRoutines();
  } else if (!m_Created && !m_Ended) {
    // Set before the call, so that an `OnCreate` that calls `SetEnabled`, and so comes back here,
    // does not run twice.
    m_Created = true;
    Contain(this, [this] { OnCreate(); });
  }

  // Asked afresh: the creation step may have switched this component or its object off.
  const bool shouldRun = m_Enabled && !m_Ended && m_Object->IsActive();
  if (shouldRun == m_Running) return;
  m_Running = shouldRun;
  if (shouldRun) Service<World>().Enlist(*this);
  Contain(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::End() {
  if (std::exchange(m_Ended, true)) return;
  // With `m_Ended` already set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  RefreshState();
  if (m_Created) Contain(this, [this] { OnDestroy(); });
}

}  // namespace driftshot
