#pragma once

#include "core/menus/MenuComponent.hpp"
#include "engine/timing/Routine.hpp"

namespace driftshot {

class HomeScreenMenu;
class Label;
class Slider;

/// The settings tab: volumes, vibration and language, two pages of small print, and the way out of the game.
class HomeScreenSettingsPanelComponent : public MenuComponent {
 public:
  explicit HomeScreenSettingsPanelComponent(HomeScreenMenu& menu);

  /// Runs each time, just before the panel is shown.
  void InitialiseSettingsPanel();
  /// Saves what has changed, and takes the blur away. Every way out of the panel runs this.
  void CloseSettingsPanel();
  void BackToMainMenu();

  /// Puts the player's choices on the sliders.
  void SetOptions();
  void OnMusicSliderValueChanged(float value);
  void OnSoundSliderValueChanged(float value);
  void OnVibrationValueChanged(float value);

  void ShowLanguageSelection();
  void OpenPrivacyPolicy() { ShowPage(*m_PrivacyPolicy, true); }
  void ClosePrivacyPanel() { ShowPage(*m_PrivacyPolicy, false); }
  void OpenTermsAndConditions() { ShowPage(*m_TermsAndConditions, true); }
  void CloseTermsAndConditionsPanel() { ShowPage(*m_TermsAndConditions, false); }
  void OpenGiveUpPopup() { ShowPage(*m_ExitConfirmPopup, true); }
  void CloseGiveUpPopup() { ShowPage(*m_ExitConfirmPopup, false); }
  void LogInToPlatform();

  /// Puts a blurred picture of the home screen behind the panel, after that many seconds.
  void InitBluredBG(float delay);

 private:
  void BindButtons();
  /// A page takes the place of the settings while it is shown.
  void ShowPage(SceneObject& page, bool show);
  void PlaceBlur();
  void RemoveBlur();
  void NoteChange() { m_SettingsChanged |= m_SettingsInitialised; }

  HomeScreenMenu& m_Home;
  Ref<Slider> m_MusicSlider;
  Ref<Slider> m_SoundSlider;
  Ref<Slider> m_VibrationSlider;
  Ref<SceneObject> m_SettingsPopup;
  Ref<SceneObject> m_ExitConfirmPopup;
  Ref<SceneObject> m_PrivacyPolicy;
  Ref<SceneObject> m_TermsAndConditions;
  Ref<Label> m_InfoText;
  Ref<Label> m_LanguageLabel;

  /// The panel has been filled, so a slider that moves now was moved by the player.
  bool m_SettingsInitialised = false;
  bool m_SettingsChanged = false;
  Ref<SceneObject> m_UiBlur;
  RoutineHandle m_PendingBlur;
};

}  // namespace driftshot
