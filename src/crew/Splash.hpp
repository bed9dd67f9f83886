#pragma once

#include "engine/base/Math.hpp"

// How acid and fire spread from a crew member or a raft piece to whatever stands next to it.
namespace driftshot {

class SceneObject;

/// Hurts the crew member, or else the raft piece, one unit beyond a point as seen from the side on turn.
void SplashBehind(Vec2 point, float damage);
/// Hurts the neighbour on either side of what was struck, at the height of the hit.
void SplashBothSides(const SceneObject& struck, float height, float damage);

}  // namespace driftshot
