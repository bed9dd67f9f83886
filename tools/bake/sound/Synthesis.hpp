#pragma once

#include <span>

#include "bake/sound/Wave.hpp"

namespace driftshot::bake {

/// One of the evenly spaced moments that a sound glides through.
struct GlidePoint {
  float hertz = 0.f;
  float level = 0.f;
  char vowel = 'a';  ///< For a voice: a, e, i, o, u, y (as in "uh"), m (lips closed) or h (breath alone).
};

/// What sets one speaker apart from another.
struct Throat {
  float brightness = 1.f;  ///< How much higher than a man's its resonances lie.
  float rasp = 0.f;        ///< From 0, clear, to 1, a growl.
};

/// Makes a wave sound struck: at full strength at once, and dying away to nothing at its end.
void Strike(Wave& wave);

/// Noise through a moving band: wind, spray and anything that flies past. Sharpness runs from 1 (hiss) to 20 (whistle).
Wave Whoosh(float seconds, float sharpness, std::span<const GlidePoint> points);

/// A cartoon voice: a buzz at the pitch of the points, shaped by the resonances of their vowels.
Wave Utter(float seconds, Throat throat, std::span<const GlidePoint> points);

}  // namespace driftshot::bake
