#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"
#include "windows/league/LeaderboardPanel.hpp"

namespace driftshot {

Builder RankingPanel() {
  return Kit::SafeBox("HomeScreenRankingPanelComponent").Child(Kit::Box("LeaderboardPanel").With<LeaderboardPanel>());
}

}  // namespace driftshot
