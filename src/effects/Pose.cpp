/*
 * Reads, sets and blends turns given as Euler angles in degrees, one axis at a time.
 */
#include "effects/Pose.hpp"

#include "engine/scene/SceneObject.hpp"

namespace driftshot {

Vec3 WorldEuler(const SceneObject& object) { return {Vec2(object.LocalEuler()), object.Angle()}; }

void SetWorldEuler(SceneObject& object, Vec3 euler) {
  object.SetLocalEuler(euler);
  object.SetAngle(euler.z);
}

Vec3 LerpEuler(Vec3 from, Vec3 to, float t) {
  // From 350 to 10 the turn is +20, so halfway gives 360. Without this line the end would be 370,
  // not 10.
  if (t >= 1.f) return to;
  const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
  return from + turn * Clamp01(t);
}

Vec3 EulerLookingAlong(Vec3 direction) {
  const float pitch = -AngleOf({std::hypot(direction.x, direction.z), direction.y});
  return {pitch, AngleOf({direction.z, direction.x}), 0.f};
}

}  // namespace driftshot
