/*
 * Keeps real and scaled time and cuts the scaled one into fixed steps. After BeginFrame,
 * TakeFixedStep is to be called until it returns false, which also turns Delta and Now back from
 * step values to frame values.
 */
#include "engine/timing/Time.hpp"

#include "engine/base/Math.hpp"
#include "engine/base/Services.hpp"

namespace driftshot {
namespace {

/// After a stall the game carries on from where it was instead of racing to catch up.
constexpr float kLongestFrame = 0.1f;

FrameClock& Frames() { return Service<FrameClock>(); }

}  // namespace

void FrameClock::BeginFrame(float elapsed) {
  unscaledDelta = std::clamp(elapsed, 0.f, kLongestFrame);
  delta = unscaledDelta * scale;
  unscaledNow += unscaledDelta;
  now += delta;
  ++frame;
}

bool FrameClock::TakeFixedStep() {
  // If a frame of 0.5 s comes at scale 0.5 with no time left over, it counts as 0.05 game seconds:
  // two steps are taken, and StepFraction is 0.5 for the remaining 0.01.
  inFixedStep = steppedUntil + kFixedStep <= now;
  if (inFixedStep) steppedUntil += kFixedStep;
  return inFixedStep;
}

float FrameClock::StepFraction() const { return Clamp01(static_cast<float>(now - steppedUntil) / kFixedStep); }

float Time::Delta() { return Frames().inFixedStep ? kFixedStep : Frames().delta; }
float Time::UnscaledDelta() { return Frames().unscaledDelta; }
float Time::Now() { return static_cast<float>(Frames().inFixedStep ? Frames().steppedUntil : Frames().now); }
float Time::UnscaledNow() { return static_cast<float>(Frames().unscaledNow); }
float Time::Scale() { return Frames().scale; }
void Time::SetScale(float scale) { Frames().scale = std::max(scale, 0.f); }
std::int64_t Time::FrameCount() { return Frames().frame; }

}  // namespace driftshot
