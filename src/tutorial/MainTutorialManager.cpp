/*
 * Runs the tutorial battle as a list of tasks, with m_TaskIndex marking the one under way. Once
 * started, Update tests that task's conditions in every frame; a reached duration or a tap leads
 * to StepCompleted, which closes the task and has JumpTaskTo open the next. The aim lesson runs
 * beside the list: it keeps its own flags, watches the drag in Update and judges it at the
 * release. InitializeManager has to come first, because without its team build every move through
 * the list is refused.
 */
#include "tutorial/MainTutorialManager.hpp"

#include <fmt/format.h>

#include "battle/MainCameraController.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "crew/aiming/RubberBand.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/input/Input.hpp"
#include "tutorial/TutorialSequenceHelper.hpp"

namespace driftshot {
namespace {

constexpr float kEnoughPower = 0.6f;
constexpr float kEnoughAngle = 10.f;

void Raise(std::string_view notice) { GameManager::Instance().Eventmanager->TriggerEvent(notice); }

// The event lists go, while the show and hide switches of the start and the end keep their values.
// Resetting CleanTask makes this happen once per request.
void Empty(MainTutorialManager::TutorialTask& task) {
  task.TaskName = "Clean";
  task._OnRevertStart = {};
  task._OnTaskStart.OnStepStarted = {};
  task._TaskDuration = {};
  task._TaskTap = {};
  task._TaskCamera = {};
  task._OnTaskComplete.OnStepCompleted = {};
  task.MustHitOpponent = task.CleanTask = false;
}

}  // namespace

void MainTutorialManager::BeginTutorialSequence() {
  MissionsManager::Instance().InitialiseMatchFinishedData(MatchType::Tutorial);
}

void MainTutorialManager::InitializeManager(Ref<TeamBuild> teamBuild) {
  m_TeamBuild = teamBuild;
  BattleTopBar().ShowTimer(false);
  BattleControls().ShowAllBoosterButton(false);
  BottomButtonsCanvasState(false);
  ZoomButtonState(false);
  WidgetButtonsState(false);
  BattleControls().UpdateCanvasGroupsSettings(1.f, true, true);

  // Runs after the comic, or at once when the story is skipped. Until then m_Init is false and
  // Update does nothing, so no task can time out behind the comic.
  const Action start = [this] {
    m_Init = IsInCharge();
    if (m_Init) OnTaskStart();
  };
  if (GameManager::Instance().GameConstants.Tutorial.SkipStory) return start();
  TutorialSeqHelper->ComicStorySequence(start);
}

void MainTutorialManager::Update() {
  if (!m_Init) return;
  if (!m_lockTask) {
    // Each check fetches the current task anew, since the check before it may have moved the list
    // on.
    CheckDuration();
    CheckTap();
    CheckCamera();
  }
  CheckAim();
}

void MainTutorialManager::CheckDuration() {
  const TaskDuration& duration = GetCurrentTast()._TaskDuration;
  if (!duration.UseDuration) return;
  m_TaskCounter += Time::Delta();
  if (m_TaskCounter < duration.Duration) return;
  duration.OnDurationReached.Invoke();
  StepCompleted();
}

void MainTutorialManager::CheckTap() {
  const TaskTap& tap = GetCurrentTast()._TaskTap;
  if (!tap.UseTap || !Input::PointerDown()) return;
  // The event fires on each tap, even when WaitUntilEnd makes the StepCompleted after it return
  // without effect.
  tap.OnTapEvent.Invoke();
  StepCompleted();
}

void MainTutorialManager::CheckCamera() {
  const TaskCamera& camera = GetCurrentTast()._TaskCamera;
  if (!camera.UseCameraTarget) return;
  const int side = camera._GoTo == GoTo::RightRaft ? kOpponentSide : kPlayerSide;
  MainCameraController::Instance().SetTargetTutorial(m_TeamBuild->_teams[side].RaftPivot);
  // Without the lock the target would be set again in every frame. MakeCurrent lifts it for the
  // next task.
  m_lockTask = true;
}

// Moving through the list

void MainTutorialManager::StepCompleted() {
  if (!IsInCharge()) return;
  const TaskDuration& duration = GetCurrentTast()._TaskDuration;
  // With a Duration of 3 and the counter at 1.2, a tap or a finished shot is refused here; at 3
  // the test no longer holds and the task can end.
  if (duration.UseDuration && duration.WaitUntilEnd && m_TaskCounter < duration.Duration) return;

  OnTaskComplete();
  if (m_TaskIndex + 1 < std::ssize(_TutorialTask)) return JumpTaskTo(m_TaskIndex + 1);
  // The list is done, and its last task must not be completed again in every frame.
  m_lockTask = true;
}

void MainTutorialManager::RevertStep() {
  if (!IsInCharge()) return;
  // From the first task the index would be -1, which MakeCurrent turns into 0, so that task starts
  // over. The task left behind gets no completion events, and its hide switches do not apply.
  MakeCurrent(m_TaskIndex - 1);
  GetCurrentTast()._OnRevertStart.OnRevertStarted.Invoke();
  OnTaskStart();
}

void MainTutorialManager::JumpTaskTo(int index) {
  if (!IsInCharge()) return;
  MakeCurrent(index);
  OnTaskStart();
}

void MainTutorialManager::MakeCurrent(int index) {
  // The list must not be empty, or the upper bound would be -1; both callers make sure of that
  // through IsInCharge.
  m_TaskIndex = std::clamp(index, 0, static_cast<int>(_TutorialTask.size()) - 1);
  m_TaskCounter = 0.f;
  m_lockTask = false;
}

void MainTutorialManager::OnTaskStart() {
  const TutorialTask& task = GetCurrentTast();
  const OnStartTask& start = task._OnTaskStart;
  start.OnStepStarted.Invoke();
  GameManager::Log("Start Task:  <color=orange>{}</color>", task.TaskName);
  if (start.ShowTimer) BattleTopBar().ShowTimer(true);
  if (start.ShowActionButtons) BottomButtonsCanvasState(true);
  if (start.ShowZoomButton) ZoomButtonState(true);
  if (start.ShowWidgetButtons) WidgetButtonsState(true);
}

void MainTutorialManager::OnTaskComplete() {
  const TutorialTask& task = GetCurrentTast();
  const OnCompleteTask& end = task._OnTaskComplete;
  end.OnStepCompleted.Invoke();
  GameManager::Log("Task Completed:  <color=green>{}</color>", task.TaskName);
  if (end.HideTimer) BattleTopBar().ShowTimer(false);
  if (end.HideActionButtons) BottomButtonsCanvasState(false);
  if (end.HideZoomButton) ZoomButtonState(false);
  if (end.HideWidgetButtons) WidgetButtonsState(false);
}

void MainTutorialManager::TidyTasks() {
  int number = 0;
  for (TutorialTask& task : _TutorialTask) {
    if (task.CleanTask) Empty(task);
    // Written after the emptying, to show the new name: a third task that was emptied reads TASK_3
    // { Clean }.
    task.TaskCounter = fmt::format("TASK_{} {{ {} }}", ++number, task.TaskName);
  }
}

// Watching the player's aim

void MainTutorialManager::SetRubberBand(Ref<RubberBand> band) {
  if (!band) return;
  m_RubberBand = band;
  m_DragPassedPower = false;
  Raise(Notices::HideAimAnims);
}

void MainTutorialManager::CheckAim() {
  // Set anew in every frame of the power step, with or without a band, so that no shot leaves
  // before the power is reached.
  if (m_CheckForPowerTask) LockedShootingState(true);
  if (!m_RubberBand) return;
  if (m_CheckForPowerTask && m_RubberBand->GetPower() >= kEnoughPower) {
    m_CheckForPowerTask = false;
    m_DragPassedPower = true;
    Raise(Notices::SucceedTutorialPowerTask);
  }
  // Reaching the angle clears the check silently; the notice waits for the release in
  // OnAimStopCheck.
  if (m_RubberBand->GetAngle() >= kEnoughAngle) m_CheckForAngleTask = false;
}

void MainTutorialManager::OnAimStopCheck(float power, float angle) {
  const auto fail = [](std::string_view notice) {
    Raise(notice);
    LockedShootingState(true);
  };
  if (m_CheckForPowerTask && power < kEnoughPower) fail(Notices::FailedTutorialPowerTask);
  if (m_CheckForAngleTask) fail(Notices::FailedTutorialAngleTask);
  // Success needs both checks to be off, as CheckAim leaves them after a good drag. A release at
  // 15 degrees then passes, and one at 8 returns without a notice. The lock is lifted before the
  // notice, in time for the shot of this same release.
  if (m_CheckForPowerTask || m_CheckForAngleTask || angle <= kEnoughAngle) return;
  LockedShootingState(false);
  Raise(Notices::SucceedTutorialAngleTask);
}

void MainTutorialManager::OnAimRefused() {
  if (IsInCharge() && m_Init && !m_DragPassedPower) TutorialSeqHelper->OnAimRefused();
}

void MainTutorialManager::ShowTutorialMoveCharacter() { TutorialSeqHelper->ShowTutorialMoveCharacter(); }

void MainTutorialManager::ShowTutorialTeamAttackPt1() { TutorialSeqHelper->ShowTutorialTeamAttackPt1(); }

void MainTutorialManager::ShowTutorialTeamAttackPt2() { TutorialSeqHelper->ShowTutorialTeamAttackPt2(); }

}  // namespace driftshot
