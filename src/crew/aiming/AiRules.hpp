#pragma once

#include <array>
#include <string_view>

namespace driftshot {

/// How the opponent raises its arm for one of its three arcs.
struct AimSweep {
  std::string_view logLine;
  float endPose;
  /// Real seconds between two moves of the arm.
  float wait;
  float powerCap;
  /// Whether it sometimes lowers the arm again, as if in two minds.
  bool feints = false;
};

inline constexpr AimSweep AI_ShootLowAngle{"AI shoot Low!!!", 0.25f, 0.025f, 28.f};
inline constexpr AimSweep AI_ShootMidAngle{"AI shoot mid!!!", 0.2f, 0.01f, 24.f};
inline constexpr AimSweep AI_ShootHighAngle{"AI shoot high!!!", 0.05f, 0.01f, 20.f, true};
/// In the order of the probe's rays.
inline constexpr std::array kAimSweeps = {AI_ShootLowAngle, AI_ShootMidAngle, AI_ShootHighAngle};

/// How far to either side of its target the opponent may aim. It narrows as the player gets on.
float AimSpread(float difficulty, int matchesPlayed, int playerLevel);

/// The range of poses in which a laser fired from some height crosses the other raft.
struct LaserAim {
  float below;
  float highestPose;
  float lowestPose;
  std::string_view logLine;
};

const LaserAim& LaserAimFrom(float height);

}  // namespace driftshot
