/*
 * Casts a ray from the object's position and reports only whether an obstacle was hit.
 */
#include "effects/placement/MU_Raycast.hpp"

#include "engine/physics/Physics.hpp"

namespace driftshot {

bool MU_Raycast::GetRaycastHitStatus(Vec2 direction) const {
  return static_cast<bool>(Physics::Raycast(Object().Position2D(), direction, MaxRayDistance, Obstacles));
}

}  // namespace driftshot
