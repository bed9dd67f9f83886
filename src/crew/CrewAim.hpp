#pragma once

#include <utility>

#include "crew/aiming/AimRules.hpp"

namespace driftshot {

/// Where a crew member aims, and how hard: the player's drag, the arm's pose and the power of the coming shot.
struct CrewAim {
  /// The weapon is held up, as for a drag.
  bool aimState = false;
  /// The drag is long enough to fire.
  bool canFire = false;
  /// The speed that the shot leaves at.
  float ShootPower = 1.f;
  /// In degrees above level.
  float angle = 0.f;
  /// The arm's pose: 0 is the highest, 0.5 level and 1 the lowest.
  float aimPosition = kLevelPose;

  /// Turns to follow a finger that far above where it went down, and answers the arm's pose for that.
  float TurnFor(float rise) {
    angle = AngleOfDrag(rise);
    return PoseOfAngle(angle);
  }
  /// Arms the shot once a pull is long enough, and disarms it when it is not. Answers whether that changed anything.
  bool ArmFor(float pull) {
    const bool armed = pull >= kArmingDrag;
    return std::exchange(canFire, armed) != armed;
  }
  /// Lets go of the drag without a shot.
  void Drop() { aimState = canFire = false; }
};

}  // namespace driftshot
