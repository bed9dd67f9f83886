/*
 * Presents a new level in a window that fades and pops in. `Show` comes first: it wires the
 * buttons and hides the content. `SetData` then finds the widgets, fills in level and icon, and
 * plays the entrance, which brings back alpha, confetti and input.
 */
#include "windows/rewards/MessageLevelUp.hpp"

#include "core/events/Cues.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/animators/Scalers.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "windows/rewards/LevelUpNames.hpp"

namespace driftshot {

void MessageLevelUp::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  for (const Ref<Button>& button : {m_CloseMenuButton, m_LevelUpContinueButton, m_TapToExitBtn}) {
    SetMethod(button, [this] { OnCompleteFunction(); });
  }
  ContainerGroup->SetAlpha(0.f);
  // Input stays off until the entrance has ended, so an early tap cannot close a window that is
  // still appearing.
  ContainerGroup->SetInteractable(false);
  ShowConfetti(false);
}

void MessageLevelUp::SetData(float delay) {
  // The widgets are looked up first, since the calls below use them without a test.
  m_LevelUpHolder = FindWidget<RectTransform>(Object(), LevelUpNames::kLevelUpHolder);
  m_LevelUpStep = FindWidget<RectTransform>(Object(), LevelUpNames::kLevelUpStep);
  m_LevelUpIcon = FindWidget<Image>(Object(), LevelUpNames::kLevelUpIcon);
  m_UserLevelText = FindWidget<Label>(Object(), LevelUpNames::kUserLevelText);
  InitialiseLevelUpComponent();
  PlayEntrance(delay);
}

void MessageLevelUp::InitialiseLevelUpComponent() {
  CloseOnBackKey();
  InitialiseLevelInfo();
  OpenLevelUpStep(true);
  // Cleared as the window opens, not as it closes, so the level counts as celebrated from here on.
  Locate::Player().m_NewLevel = false;
  RaiseCue(this, Cues::OnLevelUp);
}

void MessageLevelUp::InitialiseLevelInfo() {
  const PlayerDataSO& player = Locate::Player();
  m_UserLevelText->SetText(std::to_string(player.m_PlayerLvl));
  m_LevelUpIcon->SetSprite(player.m_PlayerLevelIcon);

  SceneObject& holder = m_LevelUpHolder->Object();
  // Tested first so that a repeated call does not add a second scaler to the same holder.
  if (!holder.Get<AutoScaler>()) holder.Add<AutoScaler>(AutoScalerSettings{.ScaleSpeed = 5.f, .endScale = Vec3(1.f)});
}

void MessageLevelUp::PlayEntrance(float delay) {
  constexpr float kLeadIn = 0.2f;
  constexpr float kStepSeconds = 0.3f;
  // With a delay of 1 second, the fade and the holder's growth run from 1.2 to 1.5, when the
  // confetti starts. The icon then grows until 1.8, and only after that come the blur and the
  // input.
  Sequence(this)
      .AppendInterval(delay + kLeadIn)
      .Append(TweenAlpha(ContainerGroup, 1.f, kStepSeconds).OnComplete([this] { ShowConfetti(true); }))
      .Join(TweenScale(m_LevelUpHolder->Object(), 1.f, kStepSeconds).From(0.3f).Eased(Ease::OutBack))
      .Append(TweenScale(m_LevelUpIcon->Object(), 1.f, kStepSeconds).From(0.7f).Eased(Ease::OutBack))
      .OnComplete([this, delay] {
        PopUpManager::Instance().ShowBlur(Object(), true, delay);
        ContainerGroup->SetInteractable(true);
      });
}

void MessageLevelUp::OpenLevelUpStep(bool open) { m_LevelUpStep->Object().SetActive(open); }

void MessageLevelUp::OnCompleteFunction() { RunIfSet(OnComplete); }

void MessageLevelUp::SetMethod(Ref<Button> button, Action action) {
  // Cleared first, or a second `Show` would stack listeners and run the completion more than once
  // per tap.
  button->onClick.Clear();
  OnPress(button, std::move(action));
}

void MessageLevelUp::ShowConfetti(bool show) {
  Confetti_Left->SetActive(show);
  Confetti_Right->SetActive(show);
}

}  // namespace driftshot
