#pragma once

#include <cstdint>

namespace driftshot {

/// The length of a fixed step, in game seconds.
inline constexpr float kFixedStep = 0.02f;

/// The frame clock. Its readings are fixed at the frame's start; "unscaled" ones ignore the time scale.
namespace Time {

/// Game seconds since the last frame; inside a fixed step, the step's length.
float Delta();
float UnscaledDelta();

/// Game seconds since the start.
float Now();
float UnscaledNow();

float Scale();
/// Sets how fast game time runs from the next frame on. At 0 there are no fixed steps.
void SetScale(float scale);

std::int64_t FrameCount();

}  // namespace Time

/// The state behind `Time`, which only the frame loop moves on.
struct FrameClock {
  /// Starts a frame that comes `elapsed` real seconds after the last.
  void BeginFrame(float elapsed);
  /// Uses up one fixed step, if game time has got that far.
  bool TakeFixedStep();
  /// How far the frame lies between the last fixed step and the next, from 0 to 1.
  float StepFraction() const;

  double now = 0.0;
  double unscaledNow = 0.0;
  double steppedUntil = 0.0;
  float delta = 0.f;
  float unscaledDelta = 0.f;
  float scale = 1.f;
  std::int64_t frame = 0;
  bool inFixedStep = false;
};

}  // namespace driftshot
