#pragma once

/// The names by which the level-up window finds the widgets that its layout makes.
namespace driftshot::LevelUpNames {

inline constexpr const char* kLevelUpHolder = "LevelUpHolder";
inline constexpr const char* kLevelUpStep = "LevelUpStep";
inline constexpr const char* kLevelUpIcon = "LevelUpIcon";
inline constexpr const char* kUserLevelText = "UserLevelText";

}  // namespace driftshot::LevelUpNames
