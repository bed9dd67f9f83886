#pragma once

#include "core/menus/Menu.hpp"

namespace driftshot {

/// The home screen's menu as the floors below it see it: what they tell it. `HomeScreenMenu` is the one.
class HomeScreen : public Menu {
 public:
  /// Makes the back key ask whether to leave the game.
  virtual void SetOnNativeBackButtonActionForMainMenu() = 0;
  /// Fills the top bar from the player's data again.
  virtual void InitialiseHomeScreenTopBarComponent() = 0;
};

}  // namespace driftshot
