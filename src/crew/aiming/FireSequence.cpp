/*
 * Turns a weapon's ability into the timed shots of one command; in each list the first shot alone
 * keeps `firstProjectile` and the last alone keeps `lastProjectile`.
 */
#include "crew/aiming/FireSequence.hpp"

namespace driftshot {

std::vector<PlannedShot> FireSequence(WeaponAbility ability, bool byAi) {
  const float atOnce = byAi ? 0.f : 0.01f;
  switch (ability) {
    case WeaponAbility::Heal: return {{.delay = 0.5f}};
    // Here the camera follows the last of the four shots, in `ShotX2` the first of the two.
    case WeaponAbility::MachineGun:
      return {{.delay = atOnce, .lastProjectile = false, .cameraFollow = false},
              {.delay = 0.1f, .firstProjectile = false, .lastProjectile = false, .cameraFollow = false},
              {.delay = 0.2f, .firstProjectile = false, .lastProjectile = false, .cameraFollow = false},
              {.delay = 0.3f, .firstProjectile = false}};
    case WeaponAbility::ShotX2:
      return {{.delay = atOnce, .lastProjectile = false},
              {.delay = byAi ? 0.5f : 0.25f, .firstProjectile = false, .cameraFollow = false}};
    default: return {{.delay = atOnce}};
  }
}

}  // namespace driftshot
