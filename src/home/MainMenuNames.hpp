/*
 * Gathers the widget names of the main panel as compile-time constants. Each string has to match
 * the layout letter for letter, unusual spellings such as "MissionTittleText" included, so a
 * rename has to be made on both sides. Being `inline`, the constants can be included by several
 * sources and still have a single definition.
 */
#pragma once

/// The names by which the home screen's main panel finds the widgets that its layout makes.
namespace driftshot::MainMenuNames {

inline constexpr const char* kPanel = "HomeScreenMainMenuPanelComponent";
inline constexpr const char* kPlayButtonHolder = "PlayButtonHolder";
inline constexpr const char* kBattleModeButton = "BattleModeButton";
inline constexpr const char* kBossModeButton = "BossModeButton";
inline constexpr const char* kOpenRaftBuildPanelButton = "OpenRaftBuildPanelButton";
inline constexpr const char* kEditRaftButton = "EditRaftButton";
inline constexpr const char* kMissionsButtonWithInfo = "MissionsButtonWithInfo";
inline constexpr const char* kMissionProgressBar = "MissionProgressBar";
inline constexpr const char* kMissionProgressText = "MissionProgressText";
inline constexpr const char* kMissionTittleText = "MissionTittleText";
inline constexpr const char* kNextBigResultDayText = "NextBigResultDayText";
inline constexpr const char* kArsenalDressRoomPreviewPanel = "ArsenalDressRoomPreviewPanel";
inline constexpr const char* kHighlightBoosterNotificaton = "HighlightBoosterNotificaton";
inline constexpr const char* kTeamAbility = "TeamAbility";

}  // namespace driftshot::MainMenuNames
