#pragma once

#include "engine/base/Math.hpp"

namespace driftshot {

/// The arm's pose for a level shot. 0 is the highest pose, and 1 the lowest.
inline constexpr float kLevelPose = 0.5f;
/// In degrees, both up and down.
inline constexpr float kSteepestAim = 45.f;
/// A shorter drag than this, in world units, fires nothing.
inline constexpr float kArmingDrag = 1.f;

/// The angle in degrees for a finger that far above where it went down. Pulling down aims up.
float AngleOfDrag(float rise);

constexpr float PoseOfAngle(float angle) { return kLevelPose - angle / (2.f * kSteepestAim); }

/// How much of the range of power, from 0 to 1, a drag of that length asks for.
float PowerShareOfDrag(float length, float fullPowerLength);

/// Where a shot is after `t` seconds.
Vec2 PointPosition(float t, float Power, Vec2 ShootPoint, Vec2 Direction, Vec2 WindForce);

}  // namespace driftshot
