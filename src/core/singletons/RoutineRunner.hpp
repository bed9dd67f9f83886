/*
 * Forwards routine calls to one component, made at first use if no scene has it, so that callers
 * need no object of their own.
 */
#pragma once

#include <utility>

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

/// Runs routines for plain objects, across scene changes.
class RoutineRunner : public SingletonObj<RoutineRunner, SingletonPlacement::OnDemand> {
 public:
  RoutineHandle BeginRoutine(Routine routine) { return StartRoutine(std::move(routine)); }
  void KillRoutine(const RoutineHandle& routine) { routine.Stop(); }
  void KillAllRoutines() { StopAllRoutines(); }

 private:
  void OnCreate() override {
    // Registers this runner, or destroys the object if another is stored.
    SingletonObj::OnCreate();
    Object().MakePersistent();
  }
};

}  // namespace driftshot
