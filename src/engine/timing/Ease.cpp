/*
 * Shapes progress over time. Each family is written only in its "in" form; Eased finds the family
 * by its place in the enum and mirrors it for "out" and "in-out".
 */
#include "engine/timing/Ease.hpp"

#include "engine/base/Math.hpp"

namespace driftshot {
namespace {

float Sine(float t) { return 1.f - std::cos(t * kPi / 2.f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10.f * (t - 1.f)); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1.f) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1.f) * 2.f * kPi / kPeriod);
}

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
  const float x = (1.f - t) * 2.75f;
  if (x < 1.f) return 1.f - Quad(x);
  if (x < 2.f) return 1.f / 4.f - Quad(x - 1.5f);
  if (x < 2.5f) return 1.f / 16.f - Quad(x - 2.25f);
  return 1.f / 64.f - Quad(x - 2.625f);
}

/// The "in" form of each family. A single flash is a plain acceleration.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce, Quad};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are settled here because not every family meets them: Expo gives 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0.f || t >= 1.f) return Clamp01(t);

  // OutQuad is 4 past InSine: 4 / 3 picks family 1, Quad, and 4 % 3 picks "out". The table must
  // therefore keep the enum's order.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1.f - in(1.f - t);
    default: return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
  }
}

}  // namespace driftshot
