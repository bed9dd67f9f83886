#pragma once

#include <array>

#include "raft/RaftPreviewNames.hpp"

/// The names by which the profile's page of a player finds the widgets that its layout makes. Its raft and equipment
/// are shown as the raft preview shows them, and found by the preview's names.
namespace driftshot::PlayerInfoNames {

inline constexpr const char* kInfoBar = "InfoBar";

/// Every name that the page looks for, for a test that resolves them all.
inline constexpr std::array kBound{
    kInfoBar,
    RaftPreviewNames::kRaftHold,
    RaftPreviewNames::kWeaponIcons[0],
    RaftPreviewNames::kWeaponIcons[1],
    RaftPreviewNames::kWeaponIcons[2],
    RaftPreviewNames::kBoosterIcons[0],
    RaftPreviewNames::kBoosterIcons[1],
    RaftPreviewNames::kBoosterIcons[2],
};

}  // namespace driftshot::PlayerInfoNames
