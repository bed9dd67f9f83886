/*
 * Supplies the fixed names that the controls pass to `Find`, `BindButton` and `BindToggle` while
 * they are being constructed. Numbered widgets, such as `_Booster_0` or `EmojiButton_0`, have no
 * constant, because the binding loops format their names from the index.
 */
#pragma once

/// The names by which the match's controls finds the widgets that its layout makes.
namespace driftshot::ControlsNames {

inline constexpr const char* kPanel = "InGameControlsComponent";
inline constexpr const char* kButtonWeapon = "_Button_Weapon";
inline constexpr const char* kIconWeapon = "_Icon_Weapon";
inline constexpr const char* kSwapPosition = "_Swap_Position";
inline constexpr const char* kAxepickBtn = "_Axepick_Btn";
inline constexpr const char* kButtonChangeCharacter = "_Button_ChangeCharacter";
// Looked up twice, once for its button and once for its canvas group, so the widget needs both.
inline constexpr const char* kZoomButton = "_ZoomButton";
inline constexpr const char* kLeftButtonsContainer = "LeftButtonsContainer";
inline constexpr const char* kEmojiParent = "EmojiParent";
inline constexpr const char* kEmojiButtonPanel = "EmojiButtonPanel";
inline constexpr const char* kEmojiButton = "_EmojiButton";
inline constexpr const char* kTeamAbility = "TeamAbility";
inline constexpr const char* kSettingsButton = "_SettingsButton";
inline constexpr const char* kTimeOut = "TimeOut";
inline constexpr const char* kTimeOutPanel = "TimeOutPanel";
inline constexpr const char* kTimeOutButton = "TimeOutButton";

}  // namespace driftshot::ControlsNames
