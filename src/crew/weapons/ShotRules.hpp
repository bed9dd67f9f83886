#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Math.hpp"

namespace driftshot {

inline constexpr float kHeadshotFactor = 1.6f;

/// Damage is a whole number, and never less than 1.
inline float RoundUpValue(float value) { return std::max(1.f, std::ceil(value)); }

/// The velocity with which a shield sends a ball off. It mirrors the ball's place in the world, not its velocity, so a
/// ball leaves either raft at about the same lively pace, however slowly it came.
inline Vec2 DeflectedVelocity(Vec3 ball, Vec3 shield) {
  const Vec3 outwards = ball - shield;
  return ball - 2.f * glm::dot(ball, outwards) * outwards;
}

}  // namespace driftshot
