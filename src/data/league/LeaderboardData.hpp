#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

enum class LeaderboardRank { Gold, Silver, Bronze };
ENUM_NAMES(LeaderboardRank, Gold, Silver, Bronze)

/// One row of the league.
struct LeaderboardUserData {
  /// Empty for a bot.
  std::string PlayerID;
  std::string Name;
  /// A bot's flag; empty for the player.
  std::string Country;
  int Level = 0;
  int Score = 0;
  /// From 1.
  int Position = 0;
  int PrevPosition = -1;
  JSON_FIELDS(PlayerID, Name, Country, Level, Score, Position, PrevPosition)
};

/// The league, as it is stored.
struct LeaderboardFullData {
  /// Highest score first.
  std::vector<LeaderboardUserData> UserDataList;
  LeaderboardRank CurrentRank = LeaderboardRank::Bronze;
  /// Despite its name, the local date and time at which the current reward window began.
  std::string DateForEndOfWeek;
  JSON_FIELDS(UserDataList, CurrentRank, DateForEndOfWeek)
};

/// The design table of names for bots.
struct NameList {
  std::vector<std::string> Names;
  JSON_FIELDS(Names)
};

}  // namespace driftshot
