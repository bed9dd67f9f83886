#pragma once

#include <array>

/// The names by which the raft preview finds the widgets that its layout makes.
namespace driftshot::RaftPreviewNames {

inline constexpr const char* kRaftHold = "RaftHold";
/// One picture for each crew member's weapon and booster, in the crew's order.
inline constexpr std::array kWeaponIcons{"WeaponIcon1", "WeaponIcon2", "WeaponIcon3"};
inline constexpr std::array kBoosterIcons{"BoosterIcon1", "BoosterIcon2", "BoosterIcon3"};

}  // namespace driftshot::RaftPreviewNames
