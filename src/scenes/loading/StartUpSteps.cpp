/*
 * Supplies the functions that the game manager's start-up calls to initialise the highlighter, the
 * home scene and the battle scene. Both scene steps fill the menu dictionary, look up their main
 * menu, switch the state to it and show it. StartUpSteps only bundles the functions.
 */
#include "scenes/loading/StartUpSteps.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/menus/UiManager.hpp"
#include "data/player/HighlighterManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"
#include "tutorial/MainTutorialManager.hpp"

namespace driftshot {
namespace {

void MakeManagers() { HighlighterManager::Instance().Initialize(); }

void SetUpHomeScene() {
  UiManager& ui = UiManager::Instance();
  // The dictionary comes first, since the lookup below depends on it.
  ui.PopulateMenuDictionary(true);
  ui.HomeScreenMenu = ui.MenuOf(MenuState::HomeScreenMenu).As<HomeScreenMenu>();
  // Both fields refer to the same menu, so they have to change together.
  ui.Home = ui.HomeScreenMenu;
  ui.SetState(MenuState::HomeScreenMenu);
  ui.HomeScreenMenu->IniHomeScreenMenuOnLoadScene();
  ui.HomeScreenMenu->Show(true);
  ui.HomeScreenMenu->m_HomeScreenMainMenuComponent->OnSceneLoaded_Init_HomeScreenMainMenuComponent(Scenes::MainMenu);
}

void SetUpBattleScene() {
  // The battle is initialised before its menu is looked up and shown.
  BattleManager::Instance().Initialize();
  UiManager& ui = UiManager::Instance();
  ui.PopulateMenuDictionary(true);
  ui.InGameMenu = ui.MenuOf(MenuState::InGameMenu).As<InGameMenu>();
  ui.SetState(MenuState::InGameMenu);
  ui.InGameMenu->Show(true);
  // The tutorial begins last, with the menu already showing, and only for a player who has not
  // finished it.
  if (!GameManager::Instance().Player->UserVars.TutorialFinished)
    MainTutorialManager::Instance().BeginTutorialSequence();
}

}  // namespace

GameManager::StartUpSteps StartUpSteps() {
  return {.makeManagers = MakeManagers, .setUpHomeScene = SetUpHomeScene, .setUpBattleScene = SetUpBattleScene};
}

}  // namespace driftshot
