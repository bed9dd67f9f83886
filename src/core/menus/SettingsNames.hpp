/*
 * Keeps the widget names of both settings screens in one place, so that code and layouts can agree
 * on them. The compiler cannot check them against a layout: a name that matches no object only
 * shows at run time, when `MenuComponent::Find` logs an error and returns empty. Change a name
 * here and in its layout together.
 */
#pragma once

/// The names by which the settings, at home and in a match, find the widgets that their layouts make.
namespace driftshot::SettingsNames {

// Both have these.
inline constexpr const char* kMusicSlider = "MusicSlider";
inline constexpr const char* kSoundSlider = "SoundSlider";
inline constexpr const char* kVibrationSlider = "VibrationSlider";
inline constexpr const char* kSettingsPopup = "SettingsPopup";
inline constexpr const char* kCloseSettingButton = "CloseSettingButton";
inline constexpr const char* kTapToExitBtn = "TapToExitBtn";
inline constexpr const char* kGiveUpPopupBtn = "GiveUpPopupBtn";
inline constexpr const char* kExitConfirmPopup = "ExitConfirmPopup";
inline constexpr const char* kCloseGiveUpButton = "CloseGiveUpButton";
inline constexpr const char* kReturnToGameBtn = "ReturnToGameBtn";

// Only the home screen's.
inline constexpr const char* kHomePanel = "HomeScreenSettingsPanelComponent";
// A separate name from `kPrivacyPolicyButton`, as `kTermsAndConditions` is from
// `kTermsAndConditionsButton`.
inline constexpr const char* kPrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* kTermsAndConditions = "TermsAndConditions";
inline constexpr const char* kInfoText = "InfoText";
inline constexpr const char* kLanguageLabel = "LanguageLabel";
inline constexpr const char* kLanguageButton = "LanguageButton";
inline constexpr const char* kPrivacyPolicyButton = "PrivacyPolicyButton";
inline constexpr const char* kClosePrivacyPolicyButton = "ClosePrivacyPolicyButton";
inline constexpr const char* kTermsAndConditionsButton = "TermsAndConditionsButton";
inline constexpr const char* kCloseTermsButton = "CloseTermsButton";
inline constexpr const char* kLogInButton = "LogInButton";

// Only the match's.
inline constexpr const char* kMatchPanel = "SettingsPanel";
// Not to be mixed up with `kGiveUpPopupBtn`, which both layouts have.
inline constexpr const char* kGiveUpBtn = "GiveUpBtn";

}  // namespace driftshot::SettingsNames
