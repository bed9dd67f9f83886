#pragma once

#include <string>
#include <string_view>

/// Where the coming match is described in the key-value store. The battle builds its opponent from these alone, which
/// is why a replay meets the same one.
namespace driftshot::MatchKeys {

/// The name of a `MatchType`.
inline constexpr std::string_view kMode = "MatchMode";
/// 0 for a premade opponent, 1 for a stored profile.
inline constexpr std::string_view kEnemyType = "EnemyType";
inline constexpr std::string_view kName = "AI_Name";
inline constexpr std::string_view kLevel = "AI_Level";
inline constexpr std::string_view kFlagIndex = "AI_FlagIndex";
inline constexpr std::string_view kClanName = "AI_ClanName";
inline constexpr std::string_view kClanIcon = "AI_ClanIcon";
inline constexpr std::string_view kRaftMaterial = "AiRaftMaterial";
inline constexpr std::string_view kRaftSize = "AiRaftSize";
inline constexpr std::string_view kRaftBuildIndex = "AiRaftBuildIndex";
inline constexpr std::string_view kServiceId = "RealPlayerData_GameServiceID";
/// The count of finished matches.
inline constexpr std::string_view kMatchesPlayed = "MacthesPlayed";

/// A place in `CrewSkinIds()`.
inline std::string SkinIndex(int crewId) { return "AiSkinIndex_" + std::to_string(crewId); }

}  // namespace driftshot::MatchKeys
