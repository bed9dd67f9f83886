#pragma once

#include <array>
#include <string_view>

#include "core/menus/MenuComponent.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class InGameMenu;
class Label;
class RectTransform;
class Slider;
class TeamAttackAbility;
class TimeOutCheck;

/// The player's buttons during a match, with the settings and the panel that ends a match which was left alone.
///
/// The booster buttons count from the right and the equipped slots from the left: button i shows slot 2 - i.
class InGameControlsComponent : public MenuComponent {
 public:
  // The actions. The booster of slot k is `kFirstBoosterAction + k`.
  static constexpr int kWeaponAction = 0;
  static constexpr int kFirstBoosterAction = 1;
  static constexpr int kSwapAction = 4;
  /// Has a button, but is never the selected one.
  static constexpr int kAxeAction = 5;

  static constexpr int kBoosterCount = 3;
  static constexpr int kEmojiCount = 6;

  explicit InGameControlsComponent(InGameMenu& menu);

  /// Readies the controls for a match, once both teams are built.
  void InitComponent();

  /// Whether a press would now land on one of these buttons, and so is not the start of an aim.
  bool IsUnderPointer() const;
  /// How much of the screen's height, from its foot, the buttons along the bottom now cover. What must stay in sight
  /// keeps above it.
  float CoveredShare() const;

  // Choosing an action
  int ActionButtonIndex() const { return m_ActionButtonSelected; }
  void SetActionButtonIndex(int index) { m_ActionButtonSelected = index; }
  /// The button of the selected action.
  Ref<SceneObject> ActionButtonObject() const;
  /// Lights the selected action's button, and shows or removes the swap's markers.
  void UpdateActionButtonBackground();
  void SelectWeapon();
  void SelectBooster() { SelectBooster_2(); }
  void SelectBooster_0() { SelectBoosterButton(0); }
  void SelectBooster_1() { SelectBoosterButton(1); }
  void SelectBooster_2() { SelectBoosterButton(2); }
  void ShowSwapPositions();
  /// The active member chops the piece in front of it.
  void ShowAxepickPositions();
  void ChangeCharacterOder();
  void ZoomButton();

  // What the buttons show
  void UpdateWeaponIcon(std::string_view weaponId);
  /// Also empties a slot whose booster the player no longer holds.
  void UpdateBoostersIconAndAmount();
  /// Counts one of the tutorial's rockets as used.
  void UpdateTutorialBoosterAndAmount();

  // Emojis
  void ShowEmojiPanel(bool isOn);
  /// Says the emoji of that button.
  void SetupEmojiController(int index);
  void HideEmojieParent(bool isVisible);

  // The team attack
  void UpdateSpecialAttackBar(bool topUp, bool shake);
  void ApplyTeamAttackEffect();

  // Showing and hiding
  /// The action buttons and the zoom. At alpha 0 the team attack's button goes too; at 1 it and the emojis come back.
  void UpdateBottomButtonsCanvasGroups(float alpha, bool interactable, bool blocksRaycasts);
  /// The settings button.
  void UpdateCanvasGroupsSettings(float alpha, bool interactable, bool blocksRaycasts);
  void ShowZoomButton(bool status);
  /// While this is set, `ShowZoomButton` does nothing.
  void IgnoreZoomButton(bool status) { m_IgnoreZoom = status; }
  /// Also brings the action buttons into view.
  void ShowBoosterButtonAtIndex(bool status, int index);
  void ShowAllBoosterButton(bool status);
  void ShowEmojiButton(bool status);
  void ShowSettingsButton(bool status);
  void ShowWeaponButton(bool status);
  void ShowAxeButton(bool status);
  void AxepickButtonState(bool state) { ShowAxeButton(state); }
  void ShowWalkButton(bool status);
  void ChangeCharacterOrderButtonStatus(bool status);
  void ShoEpicWinAnimation();

  // The settings, giving up, and the time-out
  void OpenSettings();
  void CloseSettingsPanel();
  void OpenGiveUpPopup();
  void CloseGiveUpPopup();
  /// Leaves the match without a result.
  void GoToMainMenu();
  bool IsSettingsOpen() const { return m_SettingsOpen; }
  bool GetSettingsPanelStatus() const;
  /// Lets the side on turn aim: now, or as soon as the settings are closed.
  void AllowAttack();
  /// Arms the time-out again.
  void OnInitialize() { OnInitializeTimeOut(); }

  // What the tutorial points at
  const std::array<Ref<Button>, kBoosterCount>& GetBoosterButtons() const { return m_Booster_btn; }
  Ref<Button> GetWalkButton() const { return m_Walk_btn; }
  Ref<Button> GetFirstEmojiButton() const { return m_EmojiButtons.front(); }
  /// The button of slot 0.
  Ref<RectTransform> GetFirstBoosterButtonRect() const;
  Ref<RectTransform> GetEmojiToggleRect() const;
  Ref<RectTransform> GetEmojiParentRect() const { return m_EmojiParent; }
  Ref<RectTransform> GetEmojiButtonPanel() const { return m_EmojiButtonPanel; }
  Ref<RectTransform> GetTeamAbilityRect() const;

 private:
  // InGameControlsComponent.cpp
  void BindActions();
  void BindEmojis();
  void BindTeamAttack();
  void SelectAction(int index);
  void SelectBoosterButton(int button);
  void PopulateTutorialBoosters();
  void InitialiseEmojies();

  // InGameControlsSettings.cpp
  void BindSettings();
  void SetOptions();
  void OnMusicSliderValueChanged(float value);
  void OnSoundSliderValueChanged(float value);
  void OnVibrationValueChanged(float value);
  void OnInitializeTimeOut();
  void ShowYouLostMessage();

  Ref<InGameMenu> m_Menu;

  int m_ActionButtonSelected = kWeaponAction;
  /// By action.
  std::array<Ref<Image>, kAxeAction + 1> m_buttonBackgroun;
  Ref<Button> m_Weapon_btn;
  Ref<Image> m_Weapon_icon;
  std::array<Ref<Button>, kBoosterCount> m_Booster_btn;
  std::array<Ref<Image>, kBoosterCount> m_Booster_icon;
  std::array<Ref<Label>, kBoosterCount> m_BoosterAmount_text;
  int m_TutorialBoosterAmount = 0;
  Ref<Button> m_Walk_btn;
  Ref<Button> m_Axepick_btn;
  Ref<Button> m_ChangeCharacter;
  Ref<Button> m_Zoon_btn;
  bool m_IgnoreZoom = false;
  /// The zoom button's, and that of the action buttons.
  std::array<Ref<CanvasGroup>, 2> m_CanvasGroups;
  Ref<TeamAttackAbility> m_TeamAttackAbility;

  Ref<RectTransform> m_EmojiParent;
  Ref<RectTransform> m_EmojiButtonPanel;
  Ref<Toggle> m_EmojiButton_tgl;
  std::array<Ref<Button>, kEmojiCount> m_EmojiButtons;

  Ref<Button> m_Setting_btn;
  Ref<CanvasGroup> m_CanvasSettings;
  /// Holds the settings and the question before giving up, of which one shows at a time.
  Ref<SceneObject> m_SettingsPanel;
  Ref<SceneObject> m_SettingsPopup;
  Ref<SceneObject> m_ExitConfirmPopup;
  Ref<Slider> m_MusicSlider;
  Ref<Slider> m_SoundSlider;
  Ref<Slider> m_VibrationSlider;
  bool m_SettingsOpen = false;
  /// Whether aiming would be allowed but for the settings. Closing them gives back only what they took.
  bool m_CouldAttack = false;

  Ref<TimeOutCheck> m_TimeOutCheck;
  Ref<SceneObject> m_TimeOutPanel;
  Ref<Button> m_TimeOutButton;
};

}  // namespace driftshot
