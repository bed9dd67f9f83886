#pragma once

/// The names by which the profile's ladder of levels finds the widgets that its layout makes.
namespace driftshot::LevelStepNames {

inline constexpr const char* kLevelStepScrollSnap = "LevelStepScrollSnap";
inline constexpr const char* kLevelStepList = "LevelStepList";
inline constexpr const char* kLevelStepPanel = "LevelStepPanel";

}  // namespace driftshot::LevelStepNames
