#pragma once

#include "core/loading/LoadSceneManager.hpp"
#include "core/menus/MenuComponent.hpp"
#include "core/sound/SoundManager.hpp"

namespace driftshot {

/// The home screen's main panel.
class HomeScreenMainMenuComponent : public MenuComponent {
 public:
  explicit HomeScreenMainMenuComponent(Menu& menu) : MenuComponent(menu, "HomeScreenMainMenuPanelComponent") {}

  void OnSceneLoaded_Init_HomeScreenMainMenuComponent(Scenes) {
    SoundManager::Instance().PlayMusic(MusicType::MainMenu, 0.8f);
  }
};

}  // namespace driftshot
