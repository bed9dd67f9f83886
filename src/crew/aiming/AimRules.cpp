#include "crew/aiming/AimRules.hpp"

#include "engine/physics/Physics.hpp"

namespace driftshot {
namespace {

/// How far above or below its start a finger must be for the steepest aim.
constexpr float kSteepestRise = 1.5f;
/// The first stretch of a drag, which adds no power.
constexpr float kSlack = 0.5f;

}  // namespace

float AngleOfDrag(float rise) { return kSteepestAim * std::clamp(-rise / kSteepestRise, -1.f, 1.f); }

float PowerShareOfDrag(float length, float fullPowerLength) { return InverseLerp(kSlack, fullPowerLength, length); }

Vec2 PointPosition(float t, float Power, Vec2 ShootPoint, Vec2 Direction, Vec2 WindForce) {
  return ShootPoint + Normalized(Direction) * Power * t + 0.5f * t * t * (WindForce + Physics::kGravity);
}

}  // namespace driftshot
