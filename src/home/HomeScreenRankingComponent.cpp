/*
 * Connects the leaderboard in the tab's panel to the home menu, taking over the back key and
 * refilling the table at each showing.
 */
#include "home/HomeScreenRankingComponent.hpp"

#include "home/HomeScreenMenu.hpp"
#include "windows/league/LeaderboardPanel.hpp"

namespace driftshot {

HomeScreenRankingComponent::HomeScreenRankingComponent(HomeScreenMenu& menu)
    : MenuComponent(menu, "HomeScreenRankingPanelComponent", SubMenuState::HomeScreenRankingComponent),
      LeaderboardPanel(PanelObj->GetInChildren<driftshot::LeaderboardPanel>()),
      m_Home(menu) {}

void HomeScreenRankingComponent::InitialiaseMenuComponent() {
  // The action holds its own reference to the table, not to this component.
  m_Home.SetOnNativeBackButtonAction([table = LeaderboardPanel] { table->GoBackToHomeScreen(); });
  m_Home.MoveTopBarCurrenciesToInitial();
  LeaderboardPanel->SetData();
}

}  // namespace driftshot
