#pragma once

#include "core/menus/MenuComponent.hpp"
#include "windows/missions/MissionsBoard.hpp"

namespace driftshot {

class HomeScreenMenu;

/// The missions as a panel of the home menu. Its clock stands still, and its loot box is granted without a show.
class HomeScreenMissionsComponent : public MenuComponent, public MissionsBoard {
 public:
  explicit HomeScreenMissionsComponent(HomeScreenMenu& menu);

  void InitialiseComponent();
  void CloseMenu() override;

  /// Opens the last loot box a second time, once.
  void OnAdDoubleMissionsRewardSuccess();
  void DoubleRewardFail();

 private:
  void ShowTimeLeft(TimeScope scope) override;

  HomeScreenMenu& m_Home;
};

}  // namespace driftshot
