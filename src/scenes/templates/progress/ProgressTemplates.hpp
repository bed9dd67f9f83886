#pragma once

#include "scenes/kit/Widget.hpp"

namespace driftshot {

// The windows that bring a player back each day: missions, the reward calendar and the league.

Builder MissionsWindow();
Builder DailyWindow();
/// A `DailyRewardScrollerController` with its list.
Builder DailyRewardList(const Place& place);
/// A `MessageLeaderboard`.
Builder LeagueWindow();

/// A well that scrolls through a row for each member of the league. Parts: "Content", which holds them, and "Centre".
Kit::Widget LeagueTable(const Place& place, Builder (*row)(int position));
/// What every such row has. Parts: "Rank", "Name", "Score".
Kit::Widget LeagueRow();

}  // namespace driftshot
