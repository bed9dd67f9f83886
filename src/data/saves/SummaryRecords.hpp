#pragma once

#include <string>

#include "data/player/UserData.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// Who the player is and how far they have come, as it is stored. The defaults are a new player's.
struct BasicUserInfoData {
  std::string UserID = "Player";
  std::string DisplayName = "Player";
  int Score = 0;
  int Level = 1;
  int TotalWins = 0;
  int TotalMatch = 0;
  int WinStrikes = 0;
  int DailyGrantedLootBoxes = 0;
  /// The world and the wins in it are only a copy: the world map keeps its own record.
  int CurrentWorldIndex = 0;
  int AquireWins = 0;
  std::string CountryFlag = "AD";
  std::string PlayerUserAvatar = kDefaultAvatar;
  JSON_FIELDS(UserID, DisplayName, Score, Level, TotalWins, TotalMatch, WinStrikes, DailyGrantedLootBoxes,
              CurrentWorldIndex, AquireWins, CountryFlag, PlayerUserAvatar)
};

struct CurrencySaveData {
  int HC = 0;
  int SC = 0;
  JSON_FIELDS(HC, SC)
};

}  // namespace driftshot
