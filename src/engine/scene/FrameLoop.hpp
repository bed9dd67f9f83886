#pragma once

#include "engine/base/Event.hpp"

namespace driftshot {

/// The moments at which the engine's systems take their turn, in the order of a frame.
enum class Phase {
  /// Results of worker threads and the network arrive.
  Completions,
  /// The interface answers the pointer.
  Input,
  /// In each fixed step, after the behaviours' own.
  Physics,
  /// After the update and the routines.
  Tweens,
  /// Before the late update.
  Animation,
  /// After the late update.
  LateTweens,
  /// After destruction: the last changes to what will be drawn.
  Layout,
  Draw,
  /// After the end-of-frame routines: what the frame wrote is saved, what it played is mixed.
  Finish,
  Count,
};

/// The order of a frame. Reached as `Service<FrameLoop>()`; a system joins in when it is first used.
class FrameLoop {
 public:
  Event<>& On(Phase phase) { return m_Phases[static_cast<int>(phase)]; }

  /// Runs one frame, `elapsed` real seconds after the last.
  void RunFrame(float elapsed);

  /// These tell the scene's components, but only of a real change.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  bool IsPaused() const { return m_Paused; }

 private:
  void Run(Phase phase);

  Event<> m_Phases[static_cast<int>(Phase::Count)];
  bool m_Focused = true;
  bool m_Paused = false;
};

/// Ends the run: destroys every object, lets the systems finish, then destroys the services.
void ShutDownEngine();

}  // namespace driftshot
