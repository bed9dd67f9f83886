#pragma once

#include "home/HomeScreenMenu.hpp"

namespace driftshot {

/// The league's table.
class LeaderboardPanel : public Component {
 public:
  void SetData() {}
  void GoBackToHomeScreen() { HomeScreenMenu::Current().TurnHomeScreenTopBarTogglesOff(); }
};

}  // namespace driftshot
