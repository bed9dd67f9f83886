/*
 * Fixes the order in which loading, input, physics, behaviours, routines and drawing take their
 * turns in a frame, and the order of shutting down. Systems join through the events of the phases,
 * while the world and the scheduler are called directly in between.
 */
#include "engine/scene/FrameLoop.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/World.hpp"
#include "engine/timing/Scheduler.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {

void FrameLoop::RunFrame(float elapsed) {
  FrameClock& clock = Service<FrameClock>();
  World& world = Service<World>();
  Scheduler& routines = Service<Scheduler>();

  clock.BeginFrame(elapsed);
  Service<SceneLoader>().ApplyPendingLoad();
  Run(Phase::Completions);

  Service<InputQueue>().BeginFrame();
  Run(Phase::Input);

  // Runs as often as the clock grants a step, which may be several times in one frame or not at
  // all.
  while (clock.TakeFixedStep()) {
    world.BeginFixedStep();
    Run(Phase::Physics);
    world.EndFixedStep();
  }

  world.RunUpdates();
  routines.ResumeDue(ResumePoint::AfterUpdate);
  Run(Phase::Tweens);
  Run(Phase::Animation);
  world.RunLateUpdates();
  Run(Phase::LateTweens);
  routines.ResumeDue(ResumePoint::LastPhase);
  world.RunStarts();
  world.DestroyDoomed();

  world.Interpolate(clock.StepFraction());
  Run(Phase::Layout);
  Run(Phase::Draw);

  routines.ResumeDue(ResumePoint::EndOfFrame);
  Run(Phase::Finish);
}

void FrameLoop::SetFocused(bool focused) {
  if (std::exchange(m_Focused, focused) != focused) Service<World>().SendFocus(focused);
}

void FrameLoop::SetPaused(bool paused) {
  // Stored before it is sent, so a component that asks `IsPaused` while being told gets the new
  // answer.
  if (std::exchange(m_Paused, paused) != paused) Service<World>().SendPause(paused);
}

void FrameLoop::Run(Phase phase) {
  Contain({}, [&] { On(phase).Invoke(); });
}

void ShutDownEngine() {
  Service<World>().UnloadEverything();
  // One last `Finish` after the objects are gone, while the services it needs still exist.
  Contain({}, [] { Service<FrameLoop>().On(Phase::Finish).Invoke(); });
  ShutDownServices();
}

}  // namespace driftshot
