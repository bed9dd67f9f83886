#pragma once

#include <vector>

#include "engine/base/EnumNames.hpp"

namespace driftshot {

/// Every place that can show a notification badge. Saves hold these by number, so new ones go at the end.
enum class BadgeTag {
  // clang-format off
  None, Booster_Home, Raft_Home, WorldMap_Home, Missions_Home, MenuMain_Home,
  Menu_Shop, Menu_Clan, Menu_Raft, Menu_Arsenal, Menu_TechTree, Menu_Leaderboard, Menu_DailyLogin,
  Raft_Plastic, Raft_Wood, Raft_Metal, Raft_Piece, Raft_Sizes, Raft_Stickers,
  Arsenal_Booster, Arsenal_Weapons, Arsenal_Crew, Arsenal_Emojies,
  Arsenal_Tennis, Arsenal_Acid, Arsenal_Fire, Arsenal_Cannon,
  LeaderBoard_Daily, LeaderBoard_Weekly, LeaderBoard_Monthly, LeaderBoard_Reward,
  Missions_Daily, Missions_Weekly, Missions_Monthly,
  Clan_Member, Clan_Chat, Clan_Upgrades, Clan_Funds, Clan_Gifts,
  Menu_DailyNews, Root,
  // clang-format on
};
ENUM_NAMES(BadgeTag, None, Booster_Home, Raft_Home, WorldMap_Home, Missions_Home, MenuMain_Home, Menu_Shop, Menu_Clan,
           Menu_Raft, Menu_Arsenal, Menu_TechTree, Menu_Leaderboard, Menu_DailyLogin, Raft_Plastic, Raft_Wood,
           Raft_Metal, Raft_Piece, Raft_Sizes, Raft_Stickers, Arsenal_Booster, Arsenal_Weapons, Arsenal_Crew,
           Arsenal_Emojies, Arsenal_Tennis, Arsenal_Acid, Arsenal_Fire, Arsenal_Cannon, LeaderBoard_Daily,
           LeaderBoard_Weekly, LeaderBoard_Monthly, LeaderBoard_Reward, Missions_Daily, Missions_Weekly,
           Missions_Monthly, Clan_Member, Clan_Chat, Clan_Upgrades, Clan_Funds, Clan_Gifts, Menu_DailyNews, Root)

/// The tabs and menus that lead to an item, innermost first.
using BadgePath = std::vector<BadgeTag>;

}  // namespace driftshot
