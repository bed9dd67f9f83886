// The controls' panels that stop the match: the settings, giving up, and the time-out.

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/screen/ControlsNames.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/TimeOutCheck.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/SettingsNames.hpp"
#include "core/sound/HapticManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"

namespace driftshot {
namespace {

constexpr float kLongestAbsenceSeconds = 15.f;

}  // namespace

void InGameControlsComponent::BindSettings() {
  using Self = InGameControlsComponent;
  m_Setting_btn = BindButton(ControlsNames::kSettingsButton, {this, &Self::OpenSettings});
  // The same widget carries both the button and the group. The group starts hidden and ignores
  // presses until `UpdateCanvasGroupsSettings` says otherwise.
  m_CanvasSettings = Find<CanvasGroup>(ControlsNames::kSettingsButton);
  UpdateCanvasGroupsSettings(0.f, false, false);

  m_SettingsPanel = Find(SettingsNames::kMatchPanel);
  m_SettingsPopup = Find(SettingsNames::kSettingsPopup);
  BindButton(SettingsNames::kTapToExitBtn, {this, &Self::CloseSettingsPanel});
  BindButton(SettingsNames::kCloseSettingButton, {this, &Self::CloseSettingsPanel});
  BindButton(SettingsNames::kGiveUpPopupBtn, {this, &Self::OpenGiveUpPopup});

  m_MusicSlider = Find<Slider>(SettingsNames::kMusicSlider);
  m_MusicSlider->onValueChanged.Add(this, &Self::OnMusicSliderValueChanged);
  m_SoundSlider = Find<Slider>(SettingsNames::kSoundSlider);
  m_SoundSlider->onValueChanged.Add(this, &Self::OnSoundSliderValueChanged);
  m_VibrationSlider = Find<Slider>(SettingsNames::kVibrationSlider);
  // Set before the listener is added, so this first value cannot be reported as a change made by
  // the player.
  m_VibrationSlider->SetValue(HapticManager::IsWanted() ? 1.f : 0.f);
  m_VibrationSlider->onValueChanged.Add(this, &Self::OnVibrationValueChanged);

  m_ExitConfirmPopup = Find(SettingsNames::kExitConfirmPopup);
  BindButton(SettingsNames::kGiveUpBtn, {this, &Self::GoToMainMenu});
  BindButton(SettingsNames::kReturnToGameBtn, {this, &Self::CloseGiveUpPopup});
  BindButton(SettingsNames::kCloseGiveUpButton, {this, &Self::CloseGiveUpPopup});

  m_TimeOutCheck = Find<TimeOutCheck>(ControlsNames::kTimeOut);
  m_TimeOutPanel = Find(ControlsNames::kTimeOutPanel);
  m_TimeOutButton = BindButton(ControlsNames::kTimeOutButton, {this, &Self::GoToMainMenu});
}

void InGameControlsComponent::SetOptions() {
  const UserData& user = Locate::Player().UserVars;
  m_MusicSlider->SetValue(user.MusicVolume);
  m_SoundSlider->SetValue(user.SoundVolume);
  // The slider serves as a switch, so the flag becomes one of its two ends.
  m_VibrationSlider->SetValue(user.UseVibrations ? 1.f : 0.f);
}

void InGameControlsComponent::OnMusicSliderValueChanged(float value) {
  SoundManager::Instance().SetMusicVolume(value);
  // Keeps the value in the player's data as well as applying it, since `SetOptions` fills the
  // slider from there.
  Locate::Player().UserVars.MusicVolume = value;
}

void InGameControlsComponent::OnSoundSliderValueChanged(float value) {
  SoundManager::Instance().SetSoundVolume(value);
  Locate::Player().UserVars.SoundVolume = value;
}

void InGameControlsComponent::OnVibrationValueChanged(float value) {
  // Anything but exactly 0 counts as on, so 0.3 switches vibration on just as 1 does.
  const bool wanted = value != 0.f;
  HapticManager::SetWanted(wanted);
  Locate::Player().UserVars.UseVibrations = wanted;
}

// Reads the panel itself, whereas `IsSettingsOpen` reads the flag; opening and closing change
// both.
bool InGameControlsComponent::GetSettingsPanelStatus() const { return m_SettingsPanel->ActiveSelf(); }

void InGameControlsComponent::OpenSettings() {
  PopUpManager::Instance().ShowBlur(m_SettingsPanel, true, 0.f);
  m_SettingsOpen = true;
  BattleManager& battle = BattleManager::Instance();
  // Has to be read before the next line switches attacking off, or closing the settings could
  // never give it back.
  m_CouldAttack = battle.State().AttackState;
  battle.SetAttackState(false);
  // While the settings are open the back button closes them instead of leaving the match.
  BattleTopBar().SetupBackButton(false, [self = Ref(this)] { self->CloseSettingsPanel(); });

  // The panel may last have been closed from the question about giving up, so the settings page is
  // put back in front.
  m_ExitConfirmPopup->SetActive(false);
  m_SettingsPopup->SetActive(true);
  m_SettingsPanel->SetActive(true);
  RaiseCue(this, Cues::OnButtonPressed);
  // Stops the match's clock; `CloseSettingsPanel` and `GoToMainMenu` set it going again.
  Time::SetScale(0.f);
}

void InGameControlsComponent::CloseSettingsPanel() {
  Time::SetScale(1.f);
  PopUpManager::Instance().ClearBlur();
  m_SettingsPanel->SetActive(false);
  // Clears the flag and tests its old value in one step. A call while the settings are closed, as
  // from `InitComponent`, therefore never allows an attack, and a second close does not allow it
  // again.
  if (std::exchange(m_SettingsOpen, false) && m_CouldAttack) BattleManager::Instance().SetAttackState(true);

  BattleTopBar().SetupBackButton(true, [self = Ref(this)] { self->GoToMainMenu(); });
  RaiseCue(this, Cues::OnButtonPressed);
}

void InGameControlsComponent::AllowAttack() {
  // Time only stops with the next frame, so a turn can still begin in the one that opens the settings.
  if (m_SettingsOpen) {
    // Only noted here; `CloseSettingsPanel` acts on it. If a turn begins just as the settings
    // open, the player can thus aim once they are closed.
    m_CouldAttack = true;
  } else {
    BattleManager::Instance().SetAttackState(true);
  }
}

void InGameControlsComponent::OpenGiveUpPopup() {
  m_SettingsPopup->SetActive(false);
  // `m_CouldAttack` is left as it was, so going back and then closing the settings still restores
  // aiming.
  BattleManager::Instance().SetAttackState(false);
  m_ExitConfirmPopup->SetActive(true);
  RaiseCue(m_SettingsPopup, Cues::OnButtonPressed);
}

// Returns to the settings page only: time stays stopped and attacking stays off until the settings
// are closed too.
void InGameControlsComponent::CloseGiveUpPopup() {
  m_SettingsPopup->SetActive(true);
  m_ExitConfirmPopup->SetActive(false);
  RaiseCue(m_SettingsPopup, Cues::OnButtonPressed);
}

void InGameControlsComponent::GoToMainMenu() {
  // Both the settings and the time-out stop time, and the scale is not tied to this panel, so
  // leaving without this would carry the stop into the next scene.
  if (Time::Scale() < 1.f) Time::SetScale(1.f);
  SoundManager::Instance().StopMusic();
  LoadSceneManager::Instance().ChangeScene(Scenes::MainMenu, true, true);
  RaiseCue(m_SettingsPopup, Cues::OnButtonPressed);
  GameManager::Instance().SaveRaftUserData();
}

void InGameControlsComponent::OnInitializeTimeOut() {
  m_TimeOutPanel->SetActive(false);
  // Both the constructor and `OnInitialize` come through here, so each arming hides the panel
  // again and uses the same limit.
  m_TimeOutCheck->InitTimeOut(kLongestAbsenceSeconds, [self = Ref(this)] { self->ShowYouLostMessage(); });
}

void InGameControlsComponent::ShowYouLostMessage() {
  BattleManager& battle = BattleManager::Instance();
  // A match that has ended needs no time-out, and during an ad the player's absence does not
  // count.
  if (battle.State().GameEnded || battle.State().InMatchAd) return;
  // Lessons wait for as long as it takes, and their overlay would cover the only way out.
  if (Career::IsInTraining()) return;

  // Left open, the settings could be closed with the back key, which would set the match going behind this panel.
  if (m_SettingsOpen) CloseSettingsPanel();
  // Must follow the closing of the settings, which sets time running and may allow attacking
  // again. In the reverse order the match would go on behind the panel.
  battle.SetAttackState(false);
  m_TimeOutPanel->SetActive(true);
  Time::SetScale(0.f);
}

}  // namespace driftshot
