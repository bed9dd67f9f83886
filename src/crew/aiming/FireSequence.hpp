#pragma once

#include <vector>

#include "data/catalog/ItemKinds.hpp"

namespace driftshot {

/// One of the shots that a single command to fire sets off.
struct PlannedShot {
  /// Game seconds after the command.
  float delay = 0.f;
  bool firstProjectile = true;
  bool lastProjectile = true;
  bool cameraFollow = true;
};

/// The shots that a weapon with this ability fires, in order.
std::vector<PlannedShot> FireSequence(WeaponAbility ability, bool byAi);

}  // namespace driftshot
