/*
 * Judges the current aiming exercise by the power and angle of a drag. AimDragSpawned keeps the
 * band, which Update polls for exercises judged during the drag, while AimDragDestroyed judges the
 * final values on release. Both paths end in OnCompleteTarget, which moves the shared
 * DragTaskIndex on.
 */
#include "tutorial/widgets/UI_DragTutorial.hpp"

#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "crew/aiming/RubberBand.hpp"
#include "tutorial/MainTutorialManager.hpp"

namespace driftshot {
namespace {

using Exercise = UI_DragTutorial::DragTasks;

bool HasGoal(const Exercise& task) { return task.OnCompleteTarget != 0.f || task.OnCompleteAngleTarget != 0.f; }

bool IsReached(const Exercise& task, float power, float angle) {
  const auto meets = [](float value, float goal) { return goal == 0.f || value >= goal; };
  // HasGoal is needed because a goal of 0 passes for any value, so an exercise with no goals would
  // otherwise count as reached at once.
  return HasGoal(task) && meets(power, task.OnCompleteTarget) && meets(angle, task.OnCompleteAngleTarget);
}

}  // namespace

void UI_DragTutorial::AimDragSpawned(Ref<driftshot::RubberBand> band) {
  if (!band || _DragTasks.empty()) return;
  RubberBand = band;
  _DragTasks.at(DragTaskIndex).OnStartEvent.Invoke();
}

void UI_DragTutorial::Update() {
  if (!RubberBand) return;
  const Exercise& task = _DragTasks.at(DragTaskIndex);
  if (!task.CompleteWithoutRelease || !IsReached(task, RubberBand->GetPower(), RubberBand->GetAngle())) return;
  if (task.WaitForTutorialToComplete && task.OnCompleteAngleTarget == 0.f) {
    GameManager::Instance().Eventmanager->TriggerEvent(Notices::SucceedTutorialPowerTask);
  }
  OnCompleteTarget();
}

void UI_DragTutorial::AimDragDestroyed(float power, float angle) {
  if (_DragTasks.empty()) return;
  const Exercise& task = _DragTasks.at(DragTaskIndex);
  if (task.WaitForTutorialToComplete || !HasGoal(task)) return;
  if (!IsReached(task, power, angle)) return task.OnFailEvent.Invoke();
  // IsAtLast is asked before OnCompleteTarget moves the index: of three exercises, finishing the
  // second would otherwise already read as the last.
  if (IsAtLast()) MainTutorialManager::LockedShootingState(false);
  OnCompleteTarget();
}

void UI_DragTutorial::OnCompleteTarget() {
  _DragTasks.at(DragTaskIndex).OnCompleteEvent.Invoke();
  if (!IsAtLast()) ++DragTaskIndex;
}

}  // namespace driftshot
