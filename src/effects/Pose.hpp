#pragma once

#include "engine/base/Math.hpp"

namespace driftshot {

class SceneObject;

/// Whether two points are too close for the difference to matter.
template <class V>
bool Coincide(const V& a, const V& b) {
  return glm::dot(a - b, a - b) < 1e-10f;
}

/// An object's turn in the world. Turns about x and y only squash a flat picture, and count as the object's own.
Vec3 WorldEuler(const SceneObject& object);
void SetWorldEuler(SceneObject& object, Vec3 euler);

/// The turn a share `t` of the way from one to another, going the short way round each axis.
Vec3 LerpEuler(Vec3 from, Vec3 to, float t);

/// The turn that points an object's depth axis along a direction, and keeps it upright.
Vec3 EulerLookingAlong(Vec3 direction);

}  // namespace driftshot
