#pragma once

#include <array>
#include <string_view>

/// Where the player's progress is in the key-value store. Existing saves depend on every letter.
namespace driftshot::SaveKeys {

/// Its absence marks a first start.
inline constexpr std::string_view kUserData = "UserData";
inline constexpr std::string_view kSummary = "BasicUserInfoData";
inline constexpr std::string_view kCurrencies = "CurrencySaveData";
inline constexpr std::string_view kInventory = "LocalInventory";
inline constexpr std::string_view kMissions = "Missions";
inline constexpr std::string_view kDailyRewards = "DailyRewardData";
inline constexpr std::string_view kLeague = "LeaderboardData";
inline constexpr std::string_view kBadges = "HiglightData";
inline constexpr std::string_view kGuidedSteps = "TutorialStageVars";
inline constexpr std::string_view kWorldMap = "WorldMapInfoData";

inline constexpr std::array kAllRecords{kUserData,     kSummary, kCurrencies, kInventory,   kMissions,
                                        kDailyRewards, kLeague,  kBadges,     kGuidedSteps, kWorldMap};

}  // namespace driftshot::SaveKeys
