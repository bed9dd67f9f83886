#pragma once

#include <string>
#include <string_view>

#include "data/player/UserData.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

class PlayerPersonalInfo;

/// The folder whose pictures are the flags, each named by its country's code.
inline constexpr std::string_view kFlagFolder = "SpriteBase/Countries";

/// Codes are compared in upper case.
std::string CountryCodeOf(std::string text);

// These look among the baked pictures, never on the disk. Each is empty when there is no such picture.
Sprite FlagOf(const std::string& countryCode);
Sprite BadgeOfLevel(int level);

/// What a captain's profile shows.
struct PlayerProfileData {
  /// Describes the player.
  PlayerProfileData();

  /// Writes the name, and shows the portrait, the flag and the level.
  void ShowOn(const PlayerPersonalInfo& card) const;

  bool isLocalProfile = true;
  std::string PlayerID;
  std::string PlayerName;
  std::string ClanName;
  int AllTimeRanking = 0;
  int TotalWins = 0;
  int WinsStreak = 0;
  int Score = 0;
  int Level = 0;
  Sprite UserFlag;
  Sprite UserIcon;
  Sprite LevelIcon;
  Sprite ClanIcon;
  UserData playerRaftData;
};

}  // namespace driftshot
