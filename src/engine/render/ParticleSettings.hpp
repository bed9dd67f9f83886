#pragma once

#include <vector>

#include "engine/render/Gradient.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

/// A number that each particle draws for itself: `2.f` or `{1.f, 3.f}`.
struct RandomRange {
  constexpr RandomRange(float value = 0.f) : min(value), max(value) {}
  constexpr RandomRange(float least, float most) : min(least), max(most) {}

  float min;
  float max;
};

/// Where particles are born, around the object's origin.
struct EmitterShape {
  enum class Kind { Box, Disc, Ring };

  static EmitterShape Box(float width, float height) { return {Kind::Box, {width, height}}; }
  static EmitterShape Disc(float radius) { return {Kind::Disc, Vec2(2.f * radius)}; }
  static EmitterShape Ring(float radius) { return {Kind::Ring, Vec2(2.f * radius)}; }

  Kind kind = Kind::Box;
  Vec2 size{0.f};
};

/// An effect made of particles. Lengths are in the object's units, angles in degrees and times in seconds.
struct ParticleSettings {
  std::vector<Sprite> sprites;  ///< Each particle takes one at random. With none, they are plain discs.
  SortingLayer sortingLayer;
  int order = 0;

  // When they are born

  int burst = 0;                 ///< How many at the start of each run.
  float rate = 0.f;              ///< How many a second, during a run.
  float rateOverDistance = 0.f;  ///< How many for each world unit that the object moves, during a run.
  float duration = 0.f;          ///< The length of a run. A loop of no length is one endless run.
  bool loop = false;
  float delay = 0.f;  ///< Before the first run.

  // How they start

  EmitterShape shape;
  RandomRange lifetime = 1.f;
  RandomRange speed = 0.f;
  float direction = 90.f;   ///< The middle of the fan that they fly out in. On a disc or ring they start on that side.
  float spread = 360.f;     ///< The whole width of the fan.
  RandomRange size = 0.2f;  ///< The width; the height follows the sprite.
  RandomRange angle = 0.f;
  RandomRange spin = 0.f;
  Gradient color;  ///< Each particle takes one from anywhere along this.

  // How they change

  float gravity = 0.f;  ///< Acceleration downwards; below 0 they rise.
  float drag = 0.f;     ///< At 1, speed falls to about a third in a second.
  float sway = 0.f;     ///< How far they drift from side to side, like snow or bubbles.
  Ramp<float> sizeOverLife;
  Gradient colorOverLife;
  bool faceTravel = false;  ///< Points each sprite's x axis the way that it flies.
  float stretch = 0.f;      ///< Lengthens it by the way that it flies in this long.
  bool additive = false;

  // The system

  bool worldSpace = true;  ///< Otherwise particles move with the object, as they should in the interface.
  bool unscaledTime = false;
  bool playOnEnable = true;
  bool prewarm = false;          ///< Starts as if it had been playing for a lifetime.
  bool destroyWhenDone = false;  ///< Destroys the object once this and the systems below it have played out.
  int maxParticles = 500;
};

}  // namespace driftshot
