/*
 * Holds fixed widget names as constants, so that a lookup spells each one in a single place. The
 * compiler checks the constant but not its text: renaming a widget in the layout means changing
 * the string here too. Leading underscores and the suffixes `_L` and `_R` belong to the names.
 */
#pragma once

/// The names by which the match's top bar finds the widgets that its layout makes.
namespace driftshot::BattleTopBarNames {

inline constexpr const char* kPanel = "InGameTopBarComponent";
inline constexpr const char* kPlayerPersonalInfoLeft = "PlayerPersonalInfoLeft";
inline constexpr const char* kPlayerPersonalInfoRight = "PlayerPersonalInfoRight";
inline constexpr const char* kRightPlayer = "RightPlayer";
inline constexpr const char* kHealthBarL = "_HealthBar_L";
inline constexpr const char* kHealthBarR = "_HealthBar_R";
inline constexpr const char* kEmojiControllerL = "EmojiController_L";
inline constexpr const char* kEmojiControllerR = "EmojiController_R";
inline constexpr const char* kTimer = "Timer";
inline constexpr const char* kTimerTurn = "_TimerTurn";
// Its text differs from that of `kTimer` by the underscore alone, so mixing up the two still
// compiles but names another widget.
inline constexpr const char* kTimerText = "_Timer";
inline constexpr const char* kBarrelLeft = "BarrelLeft";
inline constexpr const char* kBarrelRight = "BarrelRight";
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kSpecialShotContainer = "SpecialShotContainer";
inline constexpr const char* kMissionsTab = "MissionsTab";
inline constexpr const char* kMissionPivot = "MissionPivot";
inline constexpr const char* kMissionText = "MissionText";
inline constexpr const char* kProgressText = "ProgressText";
inline constexpr const char* kMissionBarPivot = "MissionBarPivot";
inline constexpr const char* kMissionToggleButton = "MissionToggleButton";

}  // namespace driftshot::BattleTopBarNames
