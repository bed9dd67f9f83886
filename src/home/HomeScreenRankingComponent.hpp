#pragma once

#include "core/menus/MenuComponent.hpp"

namespace driftshot {

class HomeScreenMenu;
class LeaderboardPanel;

/// The tab that holds the league's table.
class HomeScreenRankingComponent : public MenuComponent {
 public:
  explicit HomeScreenRankingComponent(HomeScreenMenu& menu);

  /// Runs each time that the tab is shown.
  void InitialiaseMenuComponent();

  Ref<driftshot::LeaderboardPanel> LeaderboardPanel;

 private:
  HomeScreenMenu& m_Home;
};

}  // namespace driftshot
