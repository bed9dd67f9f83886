/*
 * Binds a missions panel's tabs, buttons and labels, and keeps its list, summary bar and countdown
 * in step with the chosen period. A tab that turns on goes through `ShowTab`, which stores the
 * period in `m_CurrentScope` before it refreshes the rest. The loot box button sends that period
 * to the game service, and a granted box leads to a fresh fetch of the missions and to
 * `ShowPrize`. `BindWidgets` has to run first, since the other methods use the widgets it finds.
 */
#include "windows/missions/MissionsBoard.hpp"

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/MenuComponent.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/missions/MissionsManager.hpp"
#include "effects/widgets/NotificationPanel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "home/HomeScreenMenu.hpp"
#include "windows/missions/MissionsScrollerController.hpp"

namespace driftshot {

void MissionsBoard::BindWidgets(SceneObject& panel, Owner owner) {
  // One listener serves a tab both ways: the toggle's new state arrives as `isOn`, so a tab that
  // loses its place is redrawn too.
  const auto bindTab = [&](std::string_view name, void (MissionsBoard::*show)(bool)) {
    const auto tab = FindWidget<Toggle>(panel, name);
    MenuComponent::SetMethod(tab, {owner, [this, show](bool isOn) { (this->*show)(isOn); }});
    return tab;
  };
  const auto bindButton = [&](std::string_view name, void (MissionsBoard::*press)()) {
    const auto button = FindWidget<Button>(panel, name);
    MenuComponent::SetMethod(button, {owner, [this, press] { (this->*press)(); }});
    return button;
  };

  m_Owner = owner;
  m_DailyToggle = bindTab("DailyToggle", &MissionsBoard::ShowDailyMissions);
  m_WeeklyToggle = bindTab("WeeklyToggle", &MissionsBoard::ShowWeeklyMissions);
  m_MonthlyToggle = bindTab("MonthlyToggle", &MissionsBoard::ShowMontlyMissions);
  m_CloseMenuButton = bindButton("CloseMenuButton", &MissionsBoard::CloseMenu);
  m_TapAnyExitBtn = bindButton("TapAnyExitBtn", &MissionsBoard::CloseMenu);
  m_AllMissionsProgressCollectBtn = bindButton("AllMissionsProgressCollectBtn", &MissionsBoard::GetMissionsReward);

  m_MisionsTimeRemainingText = FindWidget<Label>(panel, "MisionsTimeRemainingText");
  m_AllMissionsProgressText = FindWidget<Label>(panel, "AllMissionsProgressText");
  m_AllMissionsRewardCheckIcon = panel.FindDescendant("AllMissionsRewardCheckIcon");
  m_AllMissionsBarPivot = panel.FindDescendant("MissionBarPivot");
  m_MissionsScrollerController = FindWidget<MissionsScrollerController>(panel, "MissionsHolder");
  // Rows are children of the scroller's content, so this needs the controller found one line
  // above.
  m_ScrollerContainer = m_MissionsScrollerController->MissionsScroller->Content().Object();
}

Toggle& MissionsBoard::TabOf(TimeScope scope) const {
  // The order must match the numeric values of `TimeScope`, which serve as the index. A value past
  // the end makes `at` throw.
  const std::array tabs{m_DailyToggle, m_WeeklyToggle, m_MonthlyToggle};
  return *tabs.at(static_cast<std::size_t>(scope));
}

// Runs for the tab switched off as well, which only gets its unchosen picture back.
// `FetchMissions` also comes here to redraw the current tab, so the button cue is raised then too.
void MissionsBoard::ShowTab(TimeScope scope, bool isOn) {
  const Toggle& tab = TabOf(scope);
  // A tab's first picture is how it looks when it is not chosen.
  tab.Object().GetInChildren<Image>()->SetEnabled(!isOn);
  if (!isOn) return;

  RaiseCue(&tab, Cues::OnButtonPressed);
  // Set before the calls below, because `RefreshScroller` takes its period from this member and
  // not from an argument.
  m_CurrentScope = scope;
  m_selectedTimeStamp = MissionsManager::Instance().ReturnMissionRemainingTime(scope);
  ShowTimeLeft(scope);
  RefreshScroller();
  UpdateGeneralPurpose(scope);
}

void MissionsBoard::RefreshScroller() {
  // The rows get a closure that calls this method again, so a claimed mission is read anew from
  // the manager. It holds its own copy of the owner, and tests that before it touches `this`.
  m_MissionsScrollerController->InitialiseScroller(m_CurrentScope, [this, owner = m_Owner] {
    if (owner) RefreshScroller();
  });
}

void MissionsBoard::ClearScroller() { m_ScrollerContainer->DestroyChildren(); }

void MissionsBoard::UpdateGeneralPurpose(TimeScope scope) {
  const MissionsManager& missions = MissionsManager::Instance();
  const int total = static_cast<int>(missions.ReturnMissions(scope).size());
  const int achieved = missions.ReturnAchievedAmount(scope);
  // A period without missions does not count as complete, so it shows "0/0" and offers no loot
  // box.
  const bool complete = total > 0 && missions.AreMissionsComplete(scope);
  const bool granted = missions.ReturnIsLootBoxGranted(scope);

  if (m_AllMissionsProgressCollectBtn) m_AllMissionsProgressCollectBtn->Object().SetActive(complete && !granted);
  m_AllMissionsRewardCheckIcon->SetActive(complete && granted);
  if (m_AllMissionBarPivot) m_AllMissionBarPivot->SetActive(!complete);
  m_AllMissionsProgressText->Object().SetActive(!complete);
  m_AllMissionsProgressText->SetText(fmt::format("{}/{}", achieved, total));

  // With 2 of 5 achieved, 3/5 is missing and the fill lies at -225 * 0.6 = -135. An empty period
  // counts as wholly missing and lies at -225.
  const float missing = total > 0 ? static_cast<float>(total - achieved) / static_cast<float>(total) : 1.f;
  m_AllMissionsBarPivot->SetLocalPosition(Vec3(-kBarTravel * missing, 0.f, 0.f));
}

void MissionsBoard::GetMissionsReward() {
  const auto onOpened = [this](const LootBoxResult& result, const RewardList& rewards) {
    OnLootBoxOpened(result, rewards);
  };
  const auto onError = [](const GameServiceError&) {
    WaitTransactionController::Instance().StopMessage();
    HomeScreenMenu::Current()._RaftBuild.NotificationPanel->SetNotification(
        LocaleManager::GetLocaString("GENERAL_TryAgain", "Please try again."));
  };
  // The waiting message goes up before the request, and both answers take it down: `onError`
  // directly, `onOpened` through `OnLootBoxOpened`.
  WaitTransactionController::Instance().StartMessage();
  Locate::Services().OpenMissionsLootBox(m_CurrentScope, onOpened, onError);
}

void MissionsBoard::OnLootBoxOpened(const LootBoxResult& result, const RewardList& rewards) {
  FetchMissions();
  m_LootResult = result;
  // The flag belongs to the box stored in `m_LootResult`, so a new box starts undoubled.
  m_GotDoubleReward = false;
  WaitTransactionController::Instance().StopMessage();
  GameManager::Log("TIME TO GIVE REWARD of {}", EnumName(m_CurrentScope));
  Locate::Services().UpdateUserCurrencies();
  ShowPrize(rewards);
  HomeScreenMenu::Current().OnMissionsRewardAvailable();
}

void MissionsBoard::FetchMissions() {
  const auto adopt = [this](std::shared_ptr<MissionsResult> missions) {
    MissionsManager::Instance().InitialiseManager(std::move(missions));
    ShowTab(m_CurrentScope, true);
  };
  // A failed fetch is tried once more, without an error handler. If that fails too, `adopt` does
  // not run and the panel keeps the missions it had.
  const auto retry = [adopt](const GameServiceError&) { Locate::Services().GetMissionsFromServer(adopt); };
  Locate::Services().GetMissionsFromServer(adopt, retry);
}

}  // namespace driftshot
