#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/Singleton.hpp"
#include "engine/base/EnumNames.hpp"

namespace driftshot {

class HomeScreen;
class HomeScreenMenu;
class InGameMenu;
class Menu;

/// A state's name is also the name of its menu's object.
enum class MenuState { HomeScreenMenu, InGameMenu, ResultMenu, LoadingMenu, Count };
ENUM_NAMES(MenuState, HomeScreenMenu, InGameMenu, ResultMenu, LoadingMenu, Count)

/// The home screen's panels, named after the classes that drive them.
enum class SubMenuState {
  HomeScreenTopBarComponent,
  HomeScreenMainMenuComponent,
  HomeScreenRaftBuildComponent,
  HomeScreenArsenalDressRoomComponent,
  HomeScreenRankingComponent,
  HomeScreenSettingsPanelComponent,
  HomeScreenLevelUpComponent,
  HomeScreenPlayerProfileComponent,
  HomeScreenAlliancePanelComponent,
  HomeScreenMissionsComponent,
  HomeScreenPremiumShopComponent,
  HomeScreenWorldMapComponent,
};
ENUM_NAMES(SubMenuState, HomeScreenTopBarComponent, HomeScreenMainMenuComponent, HomeScreenRaftBuildComponent,
           HomeScreenArsenalDressRoomComponent, HomeScreenRankingComponent, HomeScreenSettingsPanelComponent,
           HomeScreenLevelUpComponent, HomeScreenPlayerProfileComponent, HomeScreenAlliancePanelComponent,
           HomeScreenMissionsComponent, HomeScreenPremiumShopComponent, HomeScreenWorldMapComponent)

/// Knows the scene's menus, which of them is shown, and which of its panels.
class UiManager : public Singleton<UiManager> {
 public:
  using MenuState = driftshot::MenuState;
  using SubMenuState = driftshot::SubMenuState;

  /// Stores the state, and shows its menu.
  void SetState(MenuState state);
  MenuState ReturnMenuState() const { return m_CurrentMenuState; }

  void Show(std::string_view menuKey);
  void Show(Menu& menu);

  /// The home screen's panel that was shown last; empty once a panel of another screen shows.
  std::optional<SubMenuState> GetSubState() const { return m_currentSubState; }
  void SetSubState(std::optional<SubMenuState> subState) { m_currentSubState = subState; }

  /// Collects and hides the scene's active menus. Throws `std::invalid_argument` if two share a name.
  void PopulateMenuDictionary(bool clear);

  /// The scene's menu for that state, which the scene's set-up takes as its own kind. Throws when there is none.
  Ref<Menu> MenuOf(MenuState state) const { return MenuDictionary.at(std::string(EnumName(state))); }
  void InitLoadingMenu() { SetState(MenuState::LoadingMenu); }

  /// Each is empty outside its own scene. The scene's set-up sets them.
  Ref<driftshot::HomeScreenMenu> HomeScreenMenu;
  Ref<driftshot::InGameMenu> InGameMenu;
  /// The same as `HomeScreenMenu`, for the floors below the home screen.
  Ref<HomeScreen> Home;

 private:
  MenuState m_CurrentMenuState = MenuState::LoadingMenu;
  std::optional<SubMenuState> m_currentSubState;
  std::map<std::string, Ref<Menu>, std::less<>> MenuDictionary;
};

}  // namespace driftshot
