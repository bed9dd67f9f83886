/*
 * Hands both calls on to the home screen's menu, which must exist by then, with false to lock the
 * other toggles and true to unlock them.
 */
#include "home/ToggleHandleInteraction.hpp"

#include "core/menus/UiManager.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {

void ToggleHandleInteraction::AllTogglesInteractivityOff(Ref<Toggle> activeToggle) {
  UiManager::Instance().HomeScreenMenu->TurnHomeScreenTopBarTogglesInteractivityOff(activeToggle, false);
}

void ToggleHandleInteraction::AllTogglesInteractivityOn(Ref<Toggle> activeToggle) {
  UiManager::Instance().HomeScreenMenu->TurnHomeScreenTopBarTogglesInteractivityOff(activeToggle, true);
}

}  // namespace driftshot
