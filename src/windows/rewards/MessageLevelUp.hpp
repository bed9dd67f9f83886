#pragma once

#include "core/menus/PopUp.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;
class RectTransform;

/// Congratulates the player on a new level.
class MessageLevelUp : public PopUp {
 public:
  void Show(Action onComplete) override;
  /// Fills the window, and makes its entrance after `delay` seconds.
  void SetData(float delay);
  /// Also notes that this level has been celebrated.
  void InitialiseLevelUpComponent();
  void InitialiseLevelInfo();
  void OpenLevelUpStep(bool open);
  void OnCompleteFunction();
  /// Makes `action` all that the button does.
  void SetMethod(Ref<Button> button, Action action);

  Ref<CanvasGroup> ContainerGroup;
  Ref<SceneObject> Confetti_Left;
  Ref<SceneObject> Confetti_Right;
  Ref<Button> m_CloseMenuButton;
  Ref<Button> m_LevelUpContinueButton;
  Ref<Button> m_TapToExitBtn;

 private:
  void PlayEntrance(float delay);
  void ShowConfetti(bool show);

  Ref<RectTransform> m_LevelUpHolder;
  Ref<RectTransform> m_LevelUpStep;
  Ref<Image> m_LevelUpIcon;
  Ref<Label> m_UserLevelText;
  Action OnComplete;
};

/// A line for something that a level brings.
class LevelUpRewardItem : public Component {
 public:
  Ref<Label> RewardAmount;
  Ref<Image> RewardIcon;
};

}  // namespace driftshot
