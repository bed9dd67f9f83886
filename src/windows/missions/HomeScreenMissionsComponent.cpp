/*
 * Opens and closes the missions panel on the home screen, writes its remaining time and doubles a
 * reward after an ad. Opening moves the currency counters onto the panel and closing puts them
 * back, so the two must stay paired. The double reward goes through the game services under a wait
 * message.
 */
#include "windows/missions/HomeScreenMissionsComponent.hpp"

#include <utility>

#include "core/WhileAlive.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "home/HomeScreenMenu.hpp"
#include "windows/TimeLeft.hpp"

namespace driftshot {

HomeScreenMissionsComponent::HomeScreenMissionsComponent(HomeScreenMenu& menu)
    : MenuComponent(menu, "MissionsHomeMessage(Clone)", SubMenuState::HomeScreenMissionsComponent), m_Home(menu) {
  BindWidgets(*PanelObj, this);
}

void HomeScreenMissionsComponent::InitialiseComponent() {
  // The back button may outlast this component, so its action is tied to the component's life.
  m_Home.SetOnNativeBackButtonAction(WhileAlive(this, &HomeScreenMissionsComponent::CloseMenu));
  ShowComponent(true);
  m_Home.MoveTopBarCurrenciesTo(PanelObj->Get<RectTransform>());
  // Switching on a toggle that is on already changes nothing, so the daily missions are then shown
  // directly.
  if (m_DailyToggle->IsOn()) return ShowDailyMissions(true);
  m_DailyToggle->SetOn(true);
}

void HomeScreenMissionsComponent::CloseMenu() {
  RaiseCue(m_CloseMenuButton, Cues::OnButtonPressed);
  m_Home.MoveTopBarCurrenciesToInitial();
  // The menu only hides the panels that it made itself.
  ShowComponent(false);
  m_Home.HideAllPanels();
  m_Home.ShowHomeScreenMainMenuComponent(true);
}

void HomeScreenMissionsComponent::ShowTimeLeft(TimeScope scope) {
  const TimeLeft left(m_selectedTimeStamp);
  // With its units, so that a day's last minutes do not read as seconds.
  m_MisionsTimeRemainingText->SetText(scope == TimeScope::Daily ? left.HoursToSeconds() : left.DaysToMinutes());
}

void HomeScreenMissionsComponent::OnAdDoubleMissionsRewardSuccess() {
  // The exchange sets the flag and returns its old value, so a repeated success call while it is
  // set goes no further.
  if (std::exchange(m_GotDoubleReward, true)) return;
  m_LootResult.Amount *= 2;
  Locate::Services().OpenMissionsLootBox(
      m_CurrentScope,
      [](const LootBoxResult&, const RewardList&) { WaitTransactionController::Instance().StopMessage(); },
      [this](const GameServiceError&) { DoubleRewardFail(); });
}

void HomeScreenMissionsComponent::DoubleRewardFail() {
  // The wait message has to come down on failure as well as on success, or it would stay up.
  WaitTransactionController::Instance().StopMessage();
  m_GotDoubleReward = false;
}

}  // namespace driftshot
