#pragma once

#include <array>

/// The names by which the raft preview finds the widgets that its layout makes.
namespace driftshot::RaftPreviewNames {

inline constexpr const char* kRaftHold = "RaftHold";
/// One picture for each crew member's weapon and booster, in the crew's order.
inline constexpr std::array kWeaponIcons{"WeaponIcon1", "WeaponIcon2", "WeaponIcon3"};
inline constexpr std::array kBoosterIcons{"BoosterIcon1", "BoosterIcon2", "BoosterIcon3"};

/// Every name that the preview looks for, for a test that resolves them all.
inline constexpr std::array kBound{
    kRaftHold, kWeaponIcons[0], kWeaponIcons[1], kWeaponIcons[2], kBoosterIcons[0], kBoosterIcons[1], kBoosterIcons[2],
};

}  // namespace driftshot::RaftPreviewNames
