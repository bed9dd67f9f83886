/*
 * Finds how hard to throw in a fixed direction by trying rising powers against the targets. Each
 * try is sampled as a path of points under gravity, and the straight stretches between them are
 * measured against every target.
 */
#include "battle/hazards/ThrowSearch.hpp"

#include <limits>

#include "engine/physics/Physics.hpp"

namespace driftshot {
namespace {

constexpr float kSecondsBetweenPoints = 0.3f;
constexpr float kPowerStep = 0.1f;
constexpr int kPowersTried = 200;
constexpr float kBallRadius = 0.1f;
constexpr float kFarAway = std::numeric_limits<float>::max();

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const float lengthSquared = glm::dot(way, way);
  // A stretch of no length counts as its starting point, which avoids a division by zero.
  const float share = lengthSquared > 0.f ? glm::dot(point - from, way) / lengthSquared : 0.f;
  return glm::distance(point, Lerp(from, to, share));
}

/// How far the ball passes from the nearest target; 0 or less for a hit. The first stretch does not count.
float Clearance(const ThrowPath& path, std::span<const ThrowTarget> targets) {
  float least = kFarAway;
  for (const ThrowTarget& target : targets) {
    // Starts with the stretch from point 1 to point 2, so a target beside the thrower is not hit
    // in the first 0.3 s.
    for (std::size_t i = 2; i < path.size(); ++i) {
      least = std::min(least, DistanceToSegment(target.centre, path[i - 1], path[i]) - target.radius - kBallRadius);
    }
  }
  return least;
}

}  // namespace

ThrowPath SampleThrow(Vec2 start, Vec2 direction, float power) {
  ThrowPath path;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float t = kSecondsBetweenPoints * i;
    path[i] = start + direction * (power * t) + Physics::kGravity * (0.5f * t * t);
  }
  return path;
}

float FindThrowPower(Vec2 start, Vec2 direction, std::span<const ThrowTarget> targets) {
  float bestPower = 0.f;
  float bestClearance = kFarAway;
  // Stops at the first hit. Clearances of 1.2, 0.4, 0.6 and -0.1 end the search at a power of 0.3.
  // Without targets no try beats kFarAway, and the result is 0.
  for (int step = 0; step < kPowersTried && bestClearance > 0.f; ++step) {
    const float power = kPowerStep * step;
    const float clearance = Clearance(SampleThrow(start, direction, power), targets);
    if (clearance >= bestClearance) continue;
    bestClearance = clearance;
    bestPower = power;
  }
  return bestPower;
}

}  // namespace driftshot
