#pragma once

#include <memory>
#include <string_view>

#include "core/menus/PopUp.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/audio/AudioClip.hpp"

namespace driftshot {

class CanvasGroup;
class RectTransform;

/// The strip of prizes that spins, and stops on what is in a box.
class MessageRandomRoullete : public PopUp {
 public:
  void Show(Action onComplete) override;
  /// The action runs as the window starts to fade. An empty box closes the window at once, without it.
  void SetData(std::shared_ptr<BoxReward> boxReward, Action OnCompleteAnimation);
  /// Builds the strip and spins it.
  void OpenRandomBox(const BoxReward& reward);
  void ShowBox(float movingTime, float delayAfterComplete);
  void Hide(Action OnCompleteDestroy, const Action& ExecuteShowReward);
  static Ref<RectTransform> AddRewardSlot(int index, Ref<SceneObject> pivot, Sprite icon, std::string_view amount,
                                          std::string_view name, std::string_view itemID);

  Ref<RectTransform> MainInfoUI;
  Ref<CanvasGroup> MainInfoGroup;
  /// The strip, which starts at local x 0.
  Ref<RectTransform> Container;
  /// The marker that the prize stops under.
  Ref<RectTransform> Center;
  /// Flicks, with a tick, at each slot that passes.
  Ref<SceneObject> Needle;
  AudioClip TickSound;
  /// Switched on when the strip has stopped.
  Ref<SceneObject> Fanfare;

  Ref<RectTransform> m_CorrectWinSlot;
  std::shared_ptr<BoxReward> m_BoxReward;
  Action m_ExitRewardAction;

 private:
  void TickPastSlots();
  void PresentPrize();

  Action m_OnHideComplete;
  int m_SlotUnderNeedle = 0;
};

}  // namespace driftshot
