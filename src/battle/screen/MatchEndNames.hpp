/*
 * Holds the widget names as compile-time strings, inline so that the sources that include this
 * header share one definition of each. They are plain character pointers, so == between two of
 * them compares addresses; compare them as string views instead.
 */
#pragma once

/// The names by which the match's last screen finds the widgets that its layout makes.
namespace driftshot::MatchEndNames {

// The one constant whose text differs from its own name; the others repeat theirs without the k.
inline constexpr const char* kPanel = "InGameMatchEndComponent";
inline constexpr const char* kGoToMainMenuButton = "GoToMainMenuButton";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kReplayButton = "ReplayButton";
inline constexpr const char* kPlayerPersonalInfo = "PlayerPersonalInfo";
inline constexpr const char* kCurrenciesUI = "CurrenciesUI";
inline constexpr const char* kWinUI = "WinUI";
inline constexpr const char* kLoseUI = "LoseUI";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kRight = "Right";
inline constexpr const char* kSoftCurText = "SoftCurText";
inline constexpr const char* kScoreCurText = "ScoreCurText";
inline constexpr const char* kSpecialShotScoreText = "SpecialShotScoreText";
inline constexpr const char* kSpecialShotScoreStarUI = "SpecialShotScoreStarUI";
inline constexpr const char* kSoftCurrencyIcon = "SoftCurrencyIcon";
inline constexpr const char* kScoreCurrencyIcon = "ScoreCurrencyIcon";
// A name of its own, not interchangeable with kSoftCurrencyIcon.
inline constexpr const char* kCoinIconSC = "CoinIconSC";
// The progress bar that the results share names its text so.
inline constexpr const char* kProgressText = "ProgressText";
inline constexpr const char* kLootInfoLayout = "LootInfoLayout";
// The button shortens to "Btn" while its text below spells out "Button", so neither name can be
// built from the other.
inline constexpr const char* kGetFreeBtn = "GetFreeBtn";
inline constexpr const char* kGetFreeButtonText = "GetFreeButtonText";
inline constexpr const char* kRewardBoxImg = "RewardBoxImg";
inline constexpr const char* kAdIcon = "AdIcon";
inline constexpr const char* kLootboxRemainingText = "LootboxRemainingText";
inline constexpr const char* kRemainTimeText = "RemainTimeText";

}  // namespace driftshot::MatchEndNames
