/*
 * Holds the widget names of the missions window as constants. `MissionsBoard::BindWidgets` spells
 * the same names out as literals, so a renamed widget has to be changed in both places.
 */
#pragma once

/// The names by which the missions window finds the widgets that its layout makes.
namespace driftshot::MissionsNames {

inline constexpr const char* kDailyToggle = "DailyToggle";
inline constexpr const char* kWeeklyToggle = "WeeklyToggle";
inline constexpr const char* kMonthlyToggle = "MonthlyToggle";
inline constexpr const char* kCloseMenuButton = "CloseMenuButton";
inline constexpr const char* kTapAnyExitBtn = "TapAnyExitBtn";
inline constexpr const char* kAllMissionsProgressCollectBtn = "AllMissionsProgressCollectBtn";
inline constexpr const char* kMisionsTimeRemainingText = "MisionsTimeRemainingText";
inline constexpr const char* kAllMissionsProgressText = "AllMissionsProgressText";
inline constexpr const char* kAllMissionsRewardCheckIcon = "AllMissionsRewardCheckIcon";
// Easily confused with the next name: this one is the moving fill, the other the bar as a whole.
inline constexpr const char* kMissionBarPivot = "MissionBarPivot";
inline constexpr const char* kAllMissionBarPivot = "AllMissionBarPivot";
inline constexpr const char* kMissionsHolder = "MissionsHolder";

}  // namespace driftshot::MissionsNames
