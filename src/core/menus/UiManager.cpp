/*
 * Switches between a scene's menus by name. `PopulateMenuDictionary` has to run first, to file the
 * menus under their objects' names; `SetState` then turns a state into such a name. An unknown
 * name leaves the shown menu as it is.
 */
#include "core/menus/UiManager.hpp"

#include <stdexcept>

#include "core/GameManager.hpp"
#include "core/menus/Menu.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/World.hpp"

namespace driftshot {

void UiManager::SetState(MenuState state) {
  m_CurrentMenuState = state;
  Show(EnumName(state));
}

void UiManager::Show(std::string_view menuKey) {
  if (const auto found = MenuDictionary.find(menuKey); found != MenuDictionary.end()) {
    Show(*found->second);
  } else if (menuKey == EnumName(MenuState::LoadingMenu)) {
    GameManager::Log("Key: {} doesn't exist... so we ignore it.", menuKey);
  } else {
    Log::Error("Key: {} doesn't exist", menuKey);
  }
}

void UiManager::Show(Menu& menu) {
  // Hiding comes first, so that showing the current menu again still leaves it active.
  if (Menu::CurrentMenu()) Menu::CurrentMenu()->Show(false);
  Menu::CurrentMenu() = menu;
  menu.Show(true);
}

void UiManager::PopulateMenuDictionary(bool clear) {
  if (clear) MenuDictionary.clear();
  for (const Ref<Menu>& menu : FindComponents<Menu>()) {
    const std::string& name = menu->Object().Name();
    if (!MenuDictionary.emplace(name, menu).second) throw std::invalid_argument("Two menus are named " + name);
    menu->Show(false);
  }
}

}  // namespace driftshot
