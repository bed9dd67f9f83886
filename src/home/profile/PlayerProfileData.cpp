/*
 * Gathers what a profile shows about the local player, and puts part of it on a card. The
 * constructor reads the player's data and the play statistics once, so a later change needs a new
 * object to be seen.
 */
#include "home/profile/PlayerProfileData.hpp"

#include <cctype>

#include <fmt/format.h>

#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

std::string CountryCodeOf(std::string text) {
  // The cast to unsigned char matters, as toupper is undefined for a negative char other than EOF.
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

Sprite FlagOf(const std::string& countryCode) {
  // A code of "fr" looks for "SpriteBase/Countries/FR".
  return Sprite::Find(fmt::format("{}/{}", kFlagFolder, CountryCodeOf(countryCode)));
}

Sprite BadgeOfLevel(int level) { return Sprite::Find(fmt::format("SpriteBase/PlayerLevel/level{}", level)); }

// The clan's fields and AllTimeRanking keep their defaults, and a ranking of 0 makes the profile
// window hide that line.
PlayerProfileData::PlayerProfileData() {
  const PlayerDataSO& player = Locate::Player();
  const std::shared_ptr<PlayStatistics> statistics = Locate::Services().GetPlayStatistics();
  PlayerID = player.USERID();
  PlayerName = player.DISPLAYNAME();
  TotalWins = statistics->TotalWin;
  WinsStreak = player.WINSTREAKS;
  Score = statistics->TotalScore;
  Level = statistics->Level;
  UserFlag = player.PLAYERFLAG();
  UserIcon = player.PLAYERAVATAR();
  LevelIcon = BadgeOfLevel(player.PlayerLvl());
  playerRaftData = player.UserVars;
}

void PlayerProfileData::ShowOn(const PlayerPersonalInfo& card) const {
  card.Username->SetText(PlayerName);
  ShowSprite(*card.UserIcon, UserIcon);
  ShowSprite(*card.Flag, UserFlag);
  ShowSprite(*card.LevelIcon, LevelIcon);
}

}  // namespace driftshot
