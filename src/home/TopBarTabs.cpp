// The top bar's slide menu, and the tabs in it.

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Toggle.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/HomeScreenTopBarComponent.hpp"
#include "home/TopBarNames.hpp"
#include "windows/daily/DailyRewardWindow.hpp"

namespace driftshot {
namespace {

constexpr float kOpeningSpeed = 1.f;
constexpr float kClosingSpeed = 2.f;
constexpr float kHurriedSpeed = 4.f;
/// The settings blur what is behind them, and the menu must not be in that picture.
constexpr float kInstantSpeed = 1000.f;

}  // namespace

// Fills the references and the tab list that the other methods here use unchecked, so it has to
// run before them.
void HomeScreenTopBarComponent::BindSlideMenu() {
  m_UserMenuPanel = Find(TopBarNames::kUserMenuPanel);
  m_MenuSlideAnimator = m_UserMenuPanel->Get<Animator>();
  m_OpenMenuButton = BindButton(TopBarNames::kOpenMenuButton, {this, [this] { OpenSlideMenu(kOpeningSpeed); }});
  m_CloseMenuPanelButton =
      BindButton(TopBarNames::kCloseMenuPanelButton, {this, [this] { CloseSlideMenu(kClosingSpeed); }});
  m_CloseMenuWithTapBtn =
      BindButton(TopBarNames::kOverlayMenuButton2, {this, [this] { CloseSlideMenu(kHurriedSpeed); }});

  m_ToggleGroupMenu = Find<ToggleGroup>(TopBarNames::kButtonVerticalLayoutHolder);
  // BindTab also enters the toggle in m_MenuToggleList, through which TurnTogglesOff and
  // TurnTogglesInteractivityOff reach it. A tab bound in some other way would be missed by both.
  m_RaftToggle = BindTab("RaftToggle", &HomeScreenTopBarComponent::OpenRaft);
  m_ArsenalToggle = BindTab("ArsenalToggle", &HomeScreenTopBarComponent::OpenArsenal);
  m_RankingToggle = BindTab("RankingToggle", &HomeScreenTopBarComponent::OpenRanking);
  m_SettingsToggle = BindTab("SettingsToggle", &HomeScreenTopBarComponent::OpenSettings);
  m_SkinToggle = BindTab("SkinToggle", &HomeScreenTopBarComponent::OpenSkin);
}

Ref<Toggle> HomeScreenTopBarComponent::BindTab(std::string_view name, void (HomeScreenTopBarComponent::*open)(bool)) {
  return m_MenuToggleList.emplace_back(BindToggle(name, {this, open}));
}

// A call while the menu is open returns before the cues, so they are not raised twice for one
// opening.
void HomeScreenTopBarComponent::OpenSlideMenu(float speed) {
  if (m_SlideMenuOpen) return;
  RaiseCue(p_ParentMenu, Cues::OnWIndwonOpenUI);
  RaiseCue(m_OpenMenuButton, Cues::OnButtonPressed);
  SlideMenu(true, speed);
}

// Callers need not know whether the menu is open: if it is closed already, there is neither a
// movement nor a cue.
void HomeScreenTopBarComponent::CloseSlideMenu(float speed) {
  if (!m_SlideMenuOpen) return;
  SlideMenu(false, speed);
  RaiseCue(p_ParentMenu, Cues::OnWIndwonCloseUI);
  RaiseCue(m_CloseMenuPanelButton, Cues::OnButtonPressed);
}

// m_SlideMenuOpen tells which way the menu was last sent, not that the movement has ended, so it
// can be turned back halfway.
void HomeScreenTopBarComponent::SlideMenu(bool open, float speed) {
  m_SlideMenuOpen = open;
  m_MenuSlideAnimator->SetBool("Open", open);
  m_MenuSlideAnimator->SetSpeed(speed);
  // A closed menu must let touches through to what lies behind it.
  m_UserMenuPanel->Get<CanvasGroup>()->SetBlocksRaycasts(open);
}

// The common part of the raft, arsenal, ranking and settings tabs, for both directions. Switching
// on shows the tab's panel, hides the main one and locks the tab, so that a second tap cannot
// switch it off; switching off reverses all three. The lines after the early return belong to
// switching on alone.
void HomeScreenTopBarComponent::SwitchTab(Ref<Toggle> tab, bool status, void (HomeScreenMenu::*showPanel)(bool)) {
  (m_Home.*showPanel)(status);
  m_Home.ShowHomeScreenMainMenuComponent(!status);
  tab->SetInteractable(!status);
  if (!status) return;

  WaitTransactionController::Instance().StopMessage();
  CloseSlideMenu(kHurriedSpeed);
  RaiseCue(tab, Cues::OnButtonPressed);
}

void HomeScreenTopBarComponent::OpenRaft(bool status) {
  // This tab goes off before the next one asks to leave the builder, and a build with unpaid pieces is not saved.
  if (!status && m_Home.GetCheckRaftBuildCoins(false) != 0) m_Home.DestroyUnpurchasedRaftPieces();
  // Crew left off the raft stop the switch in either direction. The tab is made interactable
  // again, so that it can still be pressed.
  if (m_Home.GetCrewCountOffRaft(false) > 0) return m_RaftToggle->SetInteractable(true);
  SwitchTab(m_RaftToggle, status, &HomeScreenMenu::ShowHomeScreenRaftBuildComponent);
  ShowUserInfo(!status);
}

void HomeScreenTopBarComponent::OpenArsenal(bool status) {
  // Asked on switching off as well as on, with the destination as its argument. A refusal leaves
  // the panels, the card and the tab's lock as they are.
  if (!m_Home.GetRaftFinalStatus(QuitRaftBuildFrom::Arsenal)) return;
  SwitchTab(m_ArsenalToggle, status, &HomeScreenMenu::ShowHomeScreenArsenalDressRoomComponent);
  ShowUserInfo(!status);
}

void HomeScreenTopBarComponent::OpenRanking(bool status) {
  if (!m_Home.GetRaftFinalStatus(QuitRaftBuildFrom::Leaderboard)) return;
  SwitchTab(m_RankingToggle, status, &HomeScreenMenu::ShowHomeScreenRankingComponent);
  ShowUserInfo(!status);
  // For switching on, SwitchTab has already closed the menu and raised the cue; the lines below do
  // the same for switching off.
  if (status) return;

  CloseSlideMenu(kHurriedSpeed);
  RaiseCue(m_RankingToggle, Cues::OnButtonPressed);
}

void HomeScreenTopBarComponent::OpenSettings(bool status) {
  if (!m_Home.GetRaftFinalStatus(QuitRaftBuildFrom::Settings)) return;
  // Has to come before SwitchTab, which shows the panel first and closes the menu after it. The
  // later CloseSlideMenu in there then finds the menu closed and does nothing.
  status ? CloseSlideMenu(kInstantSpeed) : GameManager::Log("Close Settings Event");
  SwitchTab(m_SettingsToggle, status, &HomeScreenMenu::ShowHomeScreenSettingsComponent);
}

// Does not go through SwitchTab: here only the player's card and the slide menu change. Crew off
// the raft or unpaid pieces stop it in both directions.
void HomeScreenTopBarComponent::OpenSkin(bool status) {
  if (m_Home.GetCrewCountOffRaft(true) > 0 || m_Home.GetCheckRaftBuildCoins(true) > 0) return;
  ShowUserInfo(!status);
  if (!status) return;

  CloseSlideMenu(kHurriedSpeed);
  RaiseCue(m_SkinToggle, Cues::OnButtonPressed);
}

// Opens a window instead of switching a panel. With false the raft is still asked for its status,
// but nothing is opened.
void HomeScreenTopBarComponent::OpenDailyBonus(bool status) {
  if (!m_Home.GetRaftFinalStatus(QuitRaftBuildFrom::DailyBonus) || !status) return;

  const Template& window = GameManager::Instance().Templates->DailyRewardWindow;
  m_RewardWindow = PopUpManager::Instance().Show<DailyRewardWindow>(window);
  // The callback can run after the window has gone, hence the test of m_RewardWindow; the main
  // panel is shown in either case.
  m_RewardWindow->SetData(DailyRewardsManager::Instance().ReturnRewardList(), [this] {
    if (m_RewardWindow) m_RewardWindow->CloseWindow();
    m_Home.ShowHomeScreenMainMenuComponent(true);
  });
  CloseSlideMenu(kHurriedSpeed);
  RaiseCue(p_ParentMenu, Cues::OnWIndwonOpenUI);
}

void HomeScreenTopBarComponent::TurnRaftToggle() { m_RaftToggle->SetOn(true); }
void HomeScreenTopBarComponent::TurnArsenalToggle() { m_ArsenalToggle->SetOn(true); }
void HomeScreenTopBarComponent::TurnSettingsToggle() { m_SettingsToggle->SetOn(true); }
void HomeScreenTopBarComponent::TurnRankingToggle() { m_RankingToggle->SetOn(true); }

void HomeScreenTopBarComponent::TurnTogglesOff() {
  for (const Ref<Toggle>& tab : m_MenuToggleList) tab->SetOn(false);
}

// `status` is handed on unchanged, so true unlocks the tabs in spite of the method's name. The
// lock of activeToggle is left alone; a toggle that is not in the list spares no tab.
void HomeScreenTopBarComponent::TurnTogglesInteractivityOff(Ref<Toggle> activeToggle, bool status) {
  for (const Ref<Toggle>& tab : m_MenuToggleList) {
    if (tab != activeToggle) tab->SetInteractable(status);
  }
}

}  // namespace driftshot
