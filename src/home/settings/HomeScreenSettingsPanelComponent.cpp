/*
 * Runs the settings panel of the home screen, from filling its sliders to saving what the player
 * moved. InitialiseSettingsPanel fills the panel and only then lets slider moves count as changes;
 * CloseSettingsPanel ends that and saves if there were some. Moves take effect at once through the
 * sound and haptic managers, while saving waits for the close. The pages of small print and the
 * exit question take turns with the main popup, and a blurred backdrop follows after a short
 * delay.
 */
#include "home/settings/HomeScreenSettingsPanelComponent.hpp"
#include "core/menus/SettingsNames.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/locale/MessageLanguageSelect.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/UIBlur.hpp"
#include "core/sound/HapticManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/host/Device.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "home/HomeScreenMenu.hpp"

namespace driftshot {
namespace {

constexpr float kBlurDelay = 0.2f;
constexpr float kBlurFadeDelay = 0.3f;

}  // namespace

HomeScreenSettingsPanelComponent::HomeScreenSettingsPanelComponent(HomeScreenMenu& menu)
    : MenuComponent(menu, SettingsNames::kHomePanel, SubMenuState::HomeScreenSettingsPanelComponent),
      m_Home(menu),
      m_MusicSlider(Find<Slider>(SettingsNames::kMusicSlider)),
      m_SoundSlider(Find<Slider>(SettingsNames::kSoundSlider)),
      m_VibrationSlider(Find<Slider>(SettingsNames::kVibrationSlider)),
      m_SettingsPopup(Find(SettingsNames::kSettingsPopup)),
      m_ExitConfirmPopup(Find(SettingsNames::kExitConfirmPopup)),
      m_PrivacyPolicy(Find(SettingsNames::kPrivacyPolicy)),
      m_TermsAndConditions(Find(SettingsNames::kTermsAndConditions)),
      m_InfoText(Find<Label>(SettingsNames::kInfoText)),
      m_LanguageLabel(Find<Label>(SettingsNames::kLanguageLabel)) {
  using Self = HomeScreenSettingsPanelComponent;
  // Set before the handlers are added, so this first value can't reach OnVibrationValueChanged and
  // be written to the player's data.
  m_VibrationSlider->SetValue(HapticManager::IsWanted() ? 1.f : 0.f);
  m_MusicSlider->onValueChanged.Add(this, &Self::OnMusicSliderValueChanged);
  m_SoundSlider->onValueChanged.Add(this, &Self::OnSoundSliderValueChanged);
  m_VibrationSlider->onValueChanged.Add(this, &Self::OnVibrationValueChanged);
  BindButtons();
}

void HomeScreenSettingsPanelComponent::BindButtons() {
  using Self = HomeScreenSettingsPanelComponent;
  BindButton(SettingsNames::kCloseSettingButton, {this, &Self::BackToMainMenu});
  BindButton(SettingsNames::kTapToExitBtn, {this, &Self::BackToMainMenu});
  BindButton(SettingsNames::kLanguageButton, {this, &Self::ShowLanguageSelection});
  BindButton(SettingsNames::kPrivacyPolicyButton, {this, &Self::OpenPrivacyPolicy});
  BindButton(SettingsNames::kClosePrivacyPolicyButton, {this, &Self::ClosePrivacyPanel});
  BindButton(SettingsNames::kTermsAndConditionsButton, {this, &Self::OpenTermsAndConditions});
  BindButton(SettingsNames::kCloseTermsButton, {this, &Self::CloseTermsAndConditionsPanel});
  BindButton(SettingsNames::kGiveUpPopupBtn, {this, &Self::OpenGiveUpPopup});
  BindButton(SettingsNames::kCloseGiveUpButton, {this, &Self::CloseGiveUpPopup});
  BindButton(SettingsNames::kReturnToGameBtn, {this, &Self::CloseGiveUpPopup});
  // Bound like the others, but hidden from the start.
  BindButton(SettingsNames::kLogInButton, {this, &Self::LogInToPlatform})->Object().SetActive(false);
}

void HomeScreenSettingsPanelComponent::InitialiseSettingsPanel() {
  m_Home.SetOnNativeBackButtonAction([this] { BackToMainMenu(); });
  InitBluredBG(kBlurDelay);
  // Must come while m_SettingsInitialised is still false, or values put on the sliders here could
  // pass for the player's own changes.
  SetOptions();
  // Besides hiding its page, each of these three calls shows the main popup, so the panel opens on
  // the settings whatever page was left open.
  CloseGiveUpPopup();
  ClosePrivacyPanel();
  CloseTermsAndConditionsPanel();

  LocaleManager::SetLocaText("SET_USERID_VERSION", m_InfoText,
                             {Locate::Player().USERID(), std::string(Device::Version())});
  const std::string language = LocaleManager::GetCurrentLanguageName();
  LocaleManager::SetLocaText(m_LanguageLabel, language, language);
  // From here on, a slider's move marks the settings as changed.
  m_SettingsInitialised = true;
}

void HomeScreenSettingsPanelComponent::CloseSettingsPanel() {
  // Also stops a blur that is still waiting, so closing early leaves none to appear later.
  RemoveBlur();
  m_SettingsInitialised = false;
  // Reads the mark and clears it in one step, so an unchanged panel saves nothing and the next
  // opening starts afresh.
  if (!std::exchange(m_SettingsChanged, false)) return;

  UserData& user = Locate::Player().UserVars;
  // The volumes reach the player's data only here, whereas OnVibrationValueChanged writes its
  // choice at once.
  user.MusicVolume = m_MusicSlider->Value();
  user.SoundVolume = m_SoundSlider->Value();
  GameManager::Instance().SaveRaftUserData();
}

void HomeScreenSettingsPanelComponent::BackToMainMenu() {
  RaiseCue(this, Cues::OnButtonPressed);
  // While the count of crew off the raft is above zero, the panel stays open and nothing is closed
  // or saved. The press is still heard, as its cue comes first.
  if (m_Home.GetCrewCountOffRaft(true) > 0) return;

  m_Home.MoveTopBarCurrenciesToInitial();
  // Saves from the sliders before the panels are hidden and the main menu returns.
  CloseSettingsPanel();
  m_Home.HideAllPanels();
  m_Home.TurnHomeScreenTopBarTogglesOff();
  m_Home.ShowHomeScreenMainMenuComponent(true);
}

void HomeScreenSettingsPanelComponent::SetOptions() {
  const UserData& user = Locate::Player().UserVars;
  m_MusicSlider->SetValue(user.MusicVolume);
  m_SoundSlider->SetValue(user.SoundVolume);
  m_VibrationSlider->SetValue(user.UseVibrations ? 1.f : 0.f);
}

void HomeScreenSettingsPanelComponent::OnMusicSliderValueChanged(float value) {
  SoundManager::Instance().SetMusicVolume(value);
  NoteChange();
}

void HomeScreenSettingsPanelComponent::OnSoundSliderValueChanged(float value) {
  SoundManager::Instance().SetSoundVolume(value);
  NoteChange();
}

void HomeScreenSettingsPanelComponent::OnVibrationValueChanged(float value) {
  // The slider serves as a switch: 0 turns vibration off, and any other value turns it on.
  HapticManager::SetWanted(value != 0.f);
  Locate::Player().UserVars.UseVibrations = value != 0.f;
  NoteChange();
}

void HomeScreenSettingsPanelComponent::ShowLanguageSelection() {
  const Template& window = GameManager::Instance().Templates->MessageLanguageSelect;
  PopUpManager::Instance().Show<MessageLanguageSelect>(window)->SetData(m_LanguageLabel);
}

// The page and the main popup always get opposite states, so showing one page does not hide
// another page that is already open.
void HomeScreenSettingsPanelComponent::ShowPage(SceneObject& page, bool show) {
  page.SetActive(show);
  m_SettingsPopup->SetActive(!show);
  RaiseCue(this, Cues::OnButtonPressed);
}

void HomeScreenSettingsPanelComponent::LogInToPlatform() { RaiseCue(this, Cues::OnButtonPressed); }

void HomeScreenSettingsPanelComponent::InitBluredBG(float delay) {
  // Clears an earlier blur, placed or pending, so that opening again can't leave two.
  RemoveBlur();
  // The handle is kept so that RemoveBlur can call off the wait.
  m_PendingBlur = CallAfter(this, delay, [this] { PlaceBlur(); });
}

void HomeScreenSettingsPanelComponent::PlaceBlur() {
  m_UiBlur = PopUpManager::Instance().BlurUI_Template.Instantiate({.parent = PanelObj});
  // As first sibling it is drawn behind the rest of the panel, which would otherwise be covered.
  m_UiBlur->SetAsFirstSibling();

  // The menu is left out of the picture, or its smudge would show round the smaller pages.
  CanvasGroup& panel = *PanelObj->Get<CanvasGroup>();
  // Hidden only across the Initialize call. The blur is itself a child of the panel, so the alpha
  // must return to 1 for it to be seen.
  panel.SetAlpha(0.f);
  m_UiBlur->Get<UIBlur>()->Initialize(kBlurFadeDelay);
  panel.SetAlpha(1.f);
}

void HomeScreenSettingsPanelComponent::RemoveBlur() {
  m_PendingBlur.Stop();
  if (m_UiBlur) m_UiBlur->Destroy();
}

}  // namespace driftshot
