#pragma once

#include "effects/Configured.hpp"
#include "engine/scene/LayerMask.hpp"

namespace driftshot {

struct MU_RaycastSettings {
  float MaxRayDistance = 0.f;
  /// The radius of the beads with which `DebugSizes` draws the ray.
  float SphereScale = 0.f;
  /// What counts as being in the way.
  LayerMask Obstacles = ~LayerMask{kUnqueriedLayer};
};

/// A probe for a free line of fire.
class MU_Raycast : public Configured<MU_RaycastSettings> {
 public:
  using Configured::Configured;

  /// Whether anything is in the way along its object's right axis.
  bool GetRaycastHitStatus() const { return GetRaycastHitStatus(Object().Right()); }
  bool GetRaycastHitStatus(Vec2 direction) const;
};

}  // namespace driftshot
