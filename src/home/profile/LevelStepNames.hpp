#pragma once

#include <array>

/// The names by which the profile's ladder of levels finds the widgets that its layout makes.
namespace driftshot::LevelStepNames {

inline constexpr const char* kLevelStepScrollSnap = "LevelStepScrollSnap";
inline constexpr const char* kLevelStepList = "LevelStepList";
inline constexpr const char* kLevelStepPanel = "LevelStepPanel";

/// Every name that the ladder looks for, for a test that resolves them all.
inline constexpr std::array kBound{kLevelStepScrollSnap, kLevelStepList, kLevelStepPanel};

}  // namespace driftshot::LevelStepNames
