#pragma once

#include <string_view>

/// The parameters of a crew member's animator.
namespace driftshot::CrewAnimation {

/// The first layers, which are the pose, the breathing and the blinking, start out in a loop.
inline constexpr int kLoopingLayers = 3;

inline constexpr std::string_view WeaponState = "WeaponState";
inline constexpr std::string_view IsWalking = "IsWalking";
/// 0 is the highest pose of the weapon arm, and 1 the lowest.
inline constexpr std::string_view AimPosition = "AimPosition";

inline constexpr std::string_view Walk = "T_Walk";
inline constexpr std::string_view Swim = "T_Swim";
inline constexpr std::string_view Die = "T_Die";
inline constexpr std::string_view HitFront = "T_HitFront";
inline constexpr std::string_view HitRear = "T_HitRear";
inline constexpr std::string_view Win = "T_Win";
inline constexpr std::string_view Axe = "T_Axepick";
inline constexpr std::string_view Recoil = "T_Recoil";

}  // namespace driftshot::CrewAnimation
