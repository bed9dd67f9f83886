#pragma once

#include "core/menus/PopUp.hpp"
#include "engine/timing/Tween.hpp"
#include "windows/missions/MissionsBoard.hpp"

namespace driftshot {

/// The missions window. A swipe across it turns to the next period.
class MissionsHomeMessage : public PopUp, public MissionsBoard {
 public:
  void Show(Action onComplete) override;
  void SetData() {}
  void CloseMenu() override;

  void StartCountDown(TimeScope scope);
  /// Writes the time that is left of that period.
  void TimerRunning(TimeScope scope);

  Ref<Button> OverlayButton;

 private:
  void Update() override;
  void OnDestroy() override;
  void ShowTimeLeft(TimeScope scope) override { StartCountDown(scope); }
  void ShowPrize(const RewardList& rewards) override;
  void TurnTab(int step);

  Action OnCompleteAction;
  Tween m_Timer;
  bool m_MouseDragIsActive = false;
  // In world units.
  float m_MouseClickPositionX = 0.f;
  float m_MaxDistanceToSwipe = 3.f;
};

}  // namespace driftshot
