#pragma once

#include <chrono>

namespace driftshot {

/// Holds the frame rate by sleeping, for when the display does not: without vsync, on a fast screen, or minimised.
/// Reached as `Service<FramePacer>()`.
class FramePacer {
 public:
  void SetTargetFrameRate(int framesPerSecond) { m_Period = Duration(1.0 / framesPerSecond); }

  /// Sleeps until the next frame is due, and returns the seconds since the last one began.
  float WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;
  using Moment = std::chrono::time_point<Clock, Duration>;

  Duration m_Period{1.0 / 60.0};
  /// The first frame is due at once.
  Moment m_LastFrame = Clock::now() - m_Period;
  Moment m_Due = m_LastFrame;
};

}  // namespace driftshot
