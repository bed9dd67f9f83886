#pragma once

#include <memory>
#include "core/menus/Menu.hpp"

namespace driftshot {

class BackButton;
class HomeScreenMainMenuComponent;

/// The home screen.
class HomeScreenMenu : public Menu {
 public:
  void IniHomeScreenMenuOnLoadScene();

  /// Makes the back key run `action`; without one, nothing changes.
  void SetOnNativeBackButtonAction(Action action);
  /// Makes the back key ask whether to leave the game.
  void SetOnNativeBackButtonActionForMainMenu();
  void TurnDailyBonusToggleOn() {}
  /// Fills the top bar from the player's data again.
  void InitialiseHomeScreenTopBarComponent() {}

  std::shared_ptr<HomeScreenMainMenuComponent> m_HomeScreenMainMenuComponent;

 private:
  Ref<BackButton> m_NativeBackButton;
};

}  // namespace driftshot
