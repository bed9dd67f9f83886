/*
 * Fills the bar with the player's card and currency counters and keeps them current. Construction
 * binds the widgets, then reads the player's data into them and subscribes to the notices that
 * report changes, so binding has to come first. The counters can be lent to a window and are later
 * put back under their own parent. Each refill also counts the finished matches, which may hide
 * the menu button or queue a guided step towards the ranking.
 */
#include "home/HomeScreenTopBarComponent.hpp"

#include "battle/Career.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/events/EventManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "effects/currency/CurrenciesUI.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/TopBarNames.hpp"
#include "home/profile/MessagePlayerProfile.hpp"
#include "tutorial/TutorialFocusHelper.hpp"

namespace driftshot {
namespace {

using TopBar = HomeScreenTopBarComponent;

// Filling, subscribing and unsubscribing all walk this table, so a new row gets all three. The
// flag has no row and changes only when the whole bar is refilled.
constexpr std::pair<std::string_view, void (TopBar::*)()> kUpdates[] = {
    {Notices::OnScChange, &TopBar::UpdateSoftCurrencyAmount},
    {Notices::OnHcChange, &TopBar::UpdateHardCurrencyAmount},
    {Notices::OnDisplayNameChange, &TopBar::UpdateDisplayName},
    {Notices::OnPlayerLevelChange, &TopBar::UpdateLevelIcon},
    {Notices::OnPlayerAvatarChange, &TopBar::UpdateUserIcon},
};

constexpr float kCountersFadeSeconds = 0.2f;
constexpr float kGuidanceDelay = 0.5f;
constexpr float kVoyageCheckSeconds = 0.25f;
/// Matches after the tutorial's.
constexpr int kMatchesBeforeMenu = 2;
// Compared with the count less one, so the step is due when FinishedMatches() is 5.
constexpr int kMatchesBeforeRanking = 4;
constexpr std::string_view kRankingStepPrefix = "LeaderBoardMenu_";
constexpr std::string_view kRankingStep = "LeaderBoardTutorial";

/// A world finished in the last match sails on and pays first, so that its window does not open over the panel
/// that a guided step leads to.
void AfterAnyVoyage(HomeScreenTopBarComponent* bar, Action action) {
  // Without a voyage the action runs before this returns. Otherwise the check is repeated every
  // quarter of a second until the sailing ends.
  if (!WorldMapManager::Instance().IsSailing()) return action();
  CallAfterRealSeconds(bar, kVoyageCheckSeconds, [bar, action] { AfterAnyVoyage(bar, action); });
}

}  // namespace

HomeScreenTopBarComponent::HomeScreenTopBarComponent(HomeScreenMenu& menu)
    : MenuComponent(menu, TopBarNames::kPanel, SubMenuState::HomeScreenTopBarComponent), m_Home(menu) {
  BindCard();
  BindCounters();
  BindSlideMenu();
  // Writes into the labels bound above and may switch the menu button, so it must follow all three
  // binders.
  InitialiseTopBar();
  // The bar starts hidden and waits for the menu to show it.
  MenuComponent::ShowComponent(false);
}

void HomeScreenTopBarComponent::BindCard() {
  m_UserInfoPanel = Find(TopBarNames::kUserInfoPanel);
  m_PlayerProfileBtn = BindButton(TopBarNames::kOpenProfileEditButton, {this, &TopBar::OpenEditProfile});
  // The card is found first, because the fields below are copied from it.
  m_PlayerPersonalInfo = Find<PlayerPersonalInfo>(TopBarNames::kPlayerPersonalInfo);
  m_UserIconImage = m_PlayerPersonalInfo->UserIcon;
  m_UsernameText = m_PlayerPersonalInfo->Username;
  m_UserFlagImage = m_PlayerPersonalInfo->Flag;
  m_UserLevelIcon = m_PlayerPersonalInfo->LevelIcon;
}

void HomeScreenTopBarComponent::BindCounters() {
  m_CurrenciesParent = Find<RectTransform>(TopBarNames::kCurrenciesParent);
  // The counters' object is looked up twice: as a rectangle to be moved, and as the component
  // whose group is faded.
  m_CurrenciesUI = Find<CurrenciesUI>(TopBarNames::kCurrenciesParent);
  m_CurrenciesGrandParent = Find(TopBarNames::kCurrenciesGrandParent);
  m_SCamountText = Find<Label>(TopBarNames::kSCamount);
  m_HCamountText = Find<Label>(TopBarNames::kHCamount);
  m_CoinIconSC = Find(TopBarNames::kCoinIconSC);
  m_CoinIconHC = Find(TopBarNames::kCoinIconHC);
}

void HomeScreenTopBarComponent::InitialiseTopBar() {
  GameManager::Log("TOP INITIALISE");
  UpdatePlayerFlag();
  for (const auto& [notice, update] : kUpdates) (this->*update)();
  SubscribeToEvents();
  AfterTutorial_Init();
}

void HomeScreenTopBarComponent::SubscribeToEvents() {
  // Dropping the old subscriptions first keeps a second refill from running each update twice per
  // notice.
  UnSubscribeFromEvents();
  Service<SceneLoader>().onUnloaded.Add(this, &TopBar::OnSceneUnloaded);
  for (const auto& [notice, update] : kUpdates)
    GameManager::Instance().Eventmanager->StartListening(notice, {this, update});
}

void HomeScreenTopBarComponent::UnSubscribeFromEvents() {
  Service<SceneLoader>().onUnloaded.RemoveAll(this);
  // The pairs must match those given to StartListening, which using the same table guarantees.
  for (const auto& [notice, update] : kUpdates)
    GameManager::Instance().Eventmanager->StopListening(notice, {this, update});
}

void HomeScreenTopBarComponent::ShowUserInfo(bool status) { m_PlayerPersonalInfo->Object().SetActive(status); }
void HomeScreenTopBarComponent::UpdatePlayerFlag() { m_UserFlagImage->SetSprite(Locate::Player().PLAYERFLAG()); }
void HomeScreenTopBarComponent::UpdateDisplayName() { m_UsernameText->SetText(Locate::Player().DISPLAYNAME()); }

void HomeScreenTopBarComponent::UpdateLevelIcon() {
  // The level icon is optional on the card, as is the user icon below.
  if (m_UserLevelIcon) m_UserLevelIcon->SetSprite(Locate::Player().PLAYERLEVELICON());
}

void HomeScreenTopBarComponent::UpdateUserIcon() {
  if (m_UserIconImage) m_UserIconImage->SetSprite(Locate::Player().PLAYERAVATAR());
}

void HomeScreenTopBarComponent::OpenEditProfile() {
  const Template& window = GameManager::Instance().Templates->MessagePlayerProfile;
  PopUpManager::Instance().Show<MessagePlayerProfile>(window)->SetData({});
  RaiseCue(m_PlayerProfileBtn, Cues::OnButtonPressed);
}

void HomeScreenTopBarComponent::UpdateSoftCurrencyAmount() {
  m_SCamountText->SetText(std::to_string(Locate::Player().SC()));
}

void HomeScreenTopBarComponent::UpdateHardCurrencyAmount() {
  m_HCamountText->SetText(std::to_string(Locate::Player().HC()));
}

void HomeScreenTopBarComponent::MoveCurrenciesTo(Ref<RectTransform> newParent) {
  if (!newParent || !m_CurrenciesParent) {
    // The log prints true for whichever of the two is missing.
    return GameManager::Log(" MoveCurrenciesTo ---- {} {}", !newParent, !m_CurrenciesParent);
  }
  m_CurrenciesParent->Object().SetParent(newParent->Object());
}

void HomeScreenTopBarComponent::MoveCurrenciesToInitial() {
  // Counters that are already at home are left alone, so they are not placed and faded in again.
  if (!m_UserInfoPanel || !m_CurrenciesParent || m_CurrenciesParent->Object().Parent() == m_CurrenciesGrandParent) {
    return GameManager::Log(" MoveCurrenciesToInitial ---- {} {}", !m_UserInfoPanel, !m_CurrenciesParent);
  }
  // The window that had them may have been sliding or growing, and none of that should come back with them.
  m_CurrenciesParent->Object().SetParent(m_CurrenciesGrandParent, Keep::LocalPose);
  m_CurrenciesParent->Object().SetLocalScale(1.f);
  // Must follow the change of parent, because the size is taken from the parent that the counters
  // have now.
  m_CurrenciesParent->SetPlace(Centre().Size(m_CurrenciesParent->ParentRect()->Size()));
  // A window may have left the counters faded, so they are brought back to full opacity.
  TweenAlpha(m_CurrenciesUI->group, 1.f, kCountersFadeSeconds);
}

void HomeScreenTopBarComponent::ShowCurrencies(bool status) { m_CurrenciesParent->Object().SetActive(status); }

// ST leads to the profile button and SC to its coin. Whatever else is asked for gets the HC coin.
Ref<SceneObject> HomeScreenTopBarComponent::GetCurrencyTransform(RewadCoins::Type type) const {
  if (type == RewadCoins::Type::ST) return m_PlayerProfileBtn->Object();
  return type == RewadCoins::Type::SC ? m_CoinIconSC : m_CoinIconHC;
}

void HomeScreenTopBarComponent::AfterTutorial_Init() {
  // One match is left out as the tutorial's. Before it is finished the result is -1, which neither
  // case of AfterTutorialUI accepts.
  const int matches = Career::FinishedMatches() - 1;
  if (matches <= kMatchesBeforeRanking) AfterTutorialUI(matches);
}

void HomeScreenTopBarComponent::AfterTutorialUI(int totalMatchPlayed) {
  // The constructor leads here while the home menu is still being created, so there may be no menu
  // to ask. If there is one, its main panel must be showing.
  const auto home = UiManager::Instance().HomeScreenMenu;
  if (home && !home->GetHomeScreenMainMenuComponent().PanelObj->IsActive()) return;

  // Counts 0 and 1 hide the menu button, 2 and 3 change nothing, and 4 may start the ranking step.
  if (totalMatchPlayed >= 0 && totalMatchPlayed < kMatchesBeforeMenu) {
    m_OpenMenuButton->Object().SetActive(false);
  } else if (totalMatchPlayed == kMatchesBeforeRanking &&
             !Locate::Player().TutorialStageCheckComplete(kRankingStepPrefix, kRankingStep)) {
    TutorialOpenSlideMenu(SlideMenuItem::LEADERBOARD, ChildAlignment::UpperLeft);
  }
}

void HomeScreenTopBarComponent::TutorialOpenSlideMenu(SlideMenuItem menu, ChildAlignment speechBubleOrientation) {
  const Action enter = [this, menu] {
    if (menu != SlideMenuItem::LEADERBOARD) return;
    // Recorded when the player enters and not when the hint appears, so a hint that was not
    // followed can be shown again.
    Locate::Player().TutorialStageSetComplete(kRankingStepPrefix, kRankingStep);
    TurnRankingToggle();
  };
  const Action guide = [this, menu, speechBubleOrientation, enter] {
    // The player may have gone on to another panel during the wait.
    if (!HomeScreenMenu::Current().GetHomeScreenMainMenuComponent().PanelObj->IsActive())
      return PopUpManager::Instance().DequeueNext();
    TutorialFocusHelper::Instance().ShowMenuButton([this] { OpenSlideMenu(1.f); }, enter, menu, speechBubleOrientation);
  };
  // The delay comes first, then any voyage, then the queue. If a voyage ends after 0.6 seconds,
  // the check at 0.5 still finds it sailing and the one at 0.75 queues the guide.
  CallAfterRealSeconds(this, kGuidanceDelay,
                       [this, guide] { AfterAnyVoyage(this, [guide] { PopUpManager::Instance().ShowQueue(guide); }); });
}

Ref<RectTransform> HomeScreenTopBarComponent::GetPersonInfoRect() const {
  return m_PlayerPersonalInfo->Object().Get<RectTransform>();
}

Ref<RectTransform> HomeScreenTopBarComponent::GetMenuButtonRect() const { return m_OpenMenuButton->Rectangle(); }

Ref<RectTransform> HomeScreenTopBarComponent::GetMenuItemRect(int item) const {
  // Gives the rectangle around the toggle, not the toggle's own. An item outside the list throws.
  return m_MenuToggleList.at(item)->Rectangle().ParentRect();
}

// Item and action are replaced together, so an action never stays behind with another item.
void HomeScreenTopBarComponent::SetCurrentDraggingItem(Ref<SceneObject> dragged, Action action) {
  m_DraggedItem = dragged;
  m_DraggedItemAction = std::move(action);
}

}  // namespace driftshot
