#pragma once

#include "core/menus/MenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {

/// The settings.
class HomeScreenSettingsPanelComponent : public MenuComponent {
 public:
  explicit HomeScreenSettingsPanelComponent(HomeScreenMenu& menu)
      : MenuComponent(menu, "HomeScreenSettingsPanelComponent") {}

  void InitialiseSettingsPanel() {
    HomeScreenMenu::Current().SetOnNativeBackButtonAction(
        [] { HomeScreenMenu::Current().TurnHomeScreenTopBarTogglesOff(); });
  }
  void CloseSettingsPanel() {}
};

}  // namespace driftshot
