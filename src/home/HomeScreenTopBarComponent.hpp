#pragma once

#include <vector>

#include "core/menus/MenuComponent.hpp"
#include "effects/currency/RewadCoins.hpp"
#include "engine/ui/LayoutGroups.hpp"

namespace driftshot {

class Animator;
class CurrenciesUI;
class DailyRewardWindow;
class HomeScreenMenu;
class Image;
class Label;
class PlayerPersonalInfo;
class ToggleGroup;

/// What stays over every panel: the player's card, the counters, and the slide menu whose tabs switch the panels.
/// The menu and its tabs are in TopBarTabs.cpp.
class HomeScreenTopBarComponent : public MenuComponent {
 public:
  /// The tabs, in the menu's order.
  enum class SlideMenuItem { RAFT, ARSENAL, LEADERBOARD, SETTINGS };

  explicit HomeScreenTopBarComponent(HomeScreenMenu& menu);

  /// Fills the card and the counters, and keeps them up to date.
  void InitialiseTopBar();
  void InitializeTopBarComponent() {}
  void SubscribeToEvents();
  void UnSubscribeFromEvents();
  void OnSceneLoaded() { SubscribeToEvents(); }
  void OnSceneUnloaded(int /*scene*/) { UnSubscribeFromEvents(); }

  // The card
  void ShowUserInfo(bool status);
  void OpenEditProfile();
  void UpdatePlayerFlag();
  void UpdateDisplayName();
  void UpdateLevelIcon();
  void UpdateUserIcon();

  // The counters
  void UpdateSoftCurrencyAmount();
  void UpdateHardCurrencyAmount();
  /// Lends them to a window, where they keep their place on screen. It must give them back before it goes.
  void MoveCurrenciesTo(Ref<RectTransform> newParent);
  void MoveCurrenciesToInitial();
  void ShowCurrencies(bool status);
  Ref<RectTransform> GetCurrenciesPanel() const { return m_CurrenciesParent; }
  /// What a reward of that kind flies to.
  Ref<SceneObject> GetCurrencyTransform(RewadCoins::Type type) const;

  // The slide menu. At speed 1 it takes its time.
  void OpenSlideMenu(float speed);
  void CloseSlideMenu(float speed);

  // What the tabs do when they are switched on or off
  void OpenRaft(bool status);
  void OpenArsenal(bool status);
  void OpenSkin(bool status);
  void OpenRanking(bool status);
  void OpenSettings(bool status);
  void OpenDailyBonus(bool status);

  void TurnRaftToggle();
  void TurnArsenalToggle();
  void TurnSettingsToggle();
  void TurnRankingToggle();
  void TurnDailyBonusToggle() { OpenDailyBonus(true); }
  void TurnTogglesOff();
  /// Makes every other tab interactable, or not.
  void TurnTogglesInteractivityOff(Ref<Toggle> activeToggle, bool status);

  // Guidance
  void AfterTutorial_Init();
  /// The count leaves out the tutorial's match.
  void AfterTutorialUI(int totalMatchPlayed);
  void TutorialOpenSlideMenu(SlideMenuItem menu, ChildAlignment speechBubleOrientation);
  Ref<RectTransform> GetPersonInfoRect() const;
  Ref<RectTransform> GetMenuButtonRect() const;
  Ref<RectTransform> GetMenuItemRect(int item) const;
  Ref<Button> Get_OpenMenuButton() const { return m_OpenMenuButton; }

  void SetCurrentDraggingItem(Ref<SceneObject> dragged, Action action);

  Ref<CurrenciesUI> m_CurrenciesUI;

 private:
  void BindCard();
  void BindCounters();
  void BindSlideMenu();
  Ref<Toggle> BindTab(std::string_view name, void (HomeScreenTopBarComponent::*open)(bool));
  void SwitchTab(Ref<Toggle> tab, bool status, void (HomeScreenMenu::*showPanel)(bool));
  void SlideMenu(bool open, float speed);

  HomeScreenMenu& m_Home;

  Ref<SceneObject> m_UserInfoPanel;
  Ref<PlayerPersonalInfo> m_PlayerPersonalInfo;
  Ref<Button> m_PlayerProfileBtn;
  Ref<Image> m_UserIconImage;
  Ref<Label> m_UsernameText;
  Ref<Image> m_UserFlagImage;
  Ref<Image> m_UserLevelIcon;

  Ref<RectTransform> m_CurrenciesParent;
  /// Where the counters belong.
  Ref<SceneObject> m_CurrenciesGrandParent;
  Ref<Label> m_SCamountText;
  Ref<Label> m_HCamountText;
  Ref<SceneObject> m_CoinIconSC;
  Ref<SceneObject> m_CoinIconHC;

  Ref<SceneObject> m_UserMenuPanel;
  Ref<Animator> m_MenuSlideAnimator;
  Ref<Button> m_OpenMenuButton;
  Ref<Button> m_CloseMenuPanelButton;
  Ref<Button> m_CloseMenuWithTapBtn;
  Ref<ToggleGroup> m_ToggleGroupMenu;
  Ref<Toggle> m_RaftToggle;
  Ref<Toggle> m_ArsenalToggle;
  Ref<Toggle> m_RankingToggle;
  Ref<Toggle> m_SettingsToggle;
  Ref<Toggle> m_SkinToggle;
  std::vector<Ref<Toggle>> m_MenuToggleList;
  bool m_SlideMenuOpen = false;

  Ref<DailyRewardWindow> m_RewardWindow;
  Ref<SceneObject> m_DraggedItem;
  Action m_DraggedItemAction;
};

}  // namespace driftshot
