#pragma once

#include <string>
#include <vector>

#include "battle/BattleManager.hpp"
#include "battle/MatchLessons.hpp"
#include "core/singletons/SingletonObj.hpp"
#include "effects/EventList.hpp"

namespace driftshot {

class RubberBand;
class TutorialSequenceHelper;

/// Leads a new player through the first battle, one task of the scene's list at a time. It is there in every battle,
/// and deaf to all but that one.
class MainTutorialManager : public SingletonObj<MainTutorialManager>, public MatchLessons {
 public:
  enum class GoTo { LeftRaft, RightRaft };

  struct OnRevertTask {
    EventList OnRevertStarted;
  };
  struct OnStartTask {
    EventList OnStepStarted;
    bool ShowTimer = false;
    bool ShowWind = false;
    bool ShowActionButtons = false;
    bool ShowWidgetButtons = false;
    bool ShowZoomButton = false;
  };
  struct TaskDuration {
    bool UseDuration = false;
    float Duration = 0.f;
    /// Nothing else may complete the task before its time is up.
    bool WaitUntilEnd = false;
    EventList OnDurationReached;
  };
  struct TaskTap {
    bool UseTap = false;
    EventList OnTapEvent;
  };
  /// The camera's flight stops the task's clock, so it does not go together with `WaitUntilEnd`.
  struct TaskCamera {
    bool UseCameraTarget = false;
    GoTo _GoTo = GoTo::LeftRaft;
  };
  struct OnCompleteTask {
    EventList OnStepCompleted;
    bool HideTimer = false;
    bool HideWind = false;
    bool HideActionButtons = false;
    bool HideWidgetButtons = false;
    bool HideZoomButton = false;
  };

  /// Besides its own conditions, the end of any shot completes a task.
  struct TutorialTask {
    std::string TaskCounter;
    std::string TaskName;
    OnRevertTask _OnRevertStart;
    OnStartTask _OnTaskStart;
    TaskDuration _TaskDuration;
    TaskTap _TaskTap;
    TaskCamera _TaskCamera;
    OnCompleteTask _OnTaskComplete;
    /// A miss goes back to the task before.
    bool MustHitOpponent = false;
    /// A launch completes it, and the camera's arrival does not.
    bool CompleteOnShot = false;
    /// Asks `TidyTasks` to empty it.
    bool CleanTask = false;
  };

  /// Where the list goes on after the aim lesson, whose shot is then about to leave.
  static constexpr int kTaskAfterAimLesson = 11;

  void BeginTutorialSequence();
  /// Clears the screen, plays the comic and then starts the first task.
  void InitializeManager(Ref<TeamBuild> teamBuild) override;

  // Moving through the list. None of these leaves it.
  void StepCompleted() override;
  void RevertStep() override;
  void JumpTaskTo(int index);

  const TutorialTask& GetCurrentTast() const { return _TutorialTask.at(m_TaskIndex); }
  bool GetCurrentTaskCompleteOnShot() const override { return IsInCharge() && GetCurrentTast().CompleteOnShot; }
  bool GetCurrentTaskMustHitOpponent() const override { return IsInCharge() && GetCurrentTast().MustHitOpponent; }
  float GetCurrentTaskCounter() const { return m_TaskCounter; }
  float GetCurrentTaskLength() const { return GetCurrentTast()._TaskDuration.Duration; }
  int GetCurrentTaskIndex() const { return m_TaskIndex; }
  const std::string& GetCurrentTaskName() const { return GetCurrentTast().TaskName; }

  /// For whoever edits the list: numbers the tasks, and empties those that ask for it.
  void TidyTasks();

  // Watching the player's aim
  void StartCheckForPowerTask() { m_CheckForPowerTask = true; }
  void StartCheckForAngleTask() { m_CheckForAngleTask = true; }
  void SetRubberBand(Ref<RubberBand> band) override;
  /// The release, before it fires. The power runs from 0 to 1, and the angle is in degrees.
  void OnAimStopCheck(float power, float angle) override;
  /// A release that fired nothing, after its check.
  void OnAimRefused() override;

  // The second match's lessons, which the sequence helper shows
  void ShowTutorialMoveCharacter() override;
  void ShowTutorialTeamAttackPt1() override;
  void ShowTutorialTeamAttackPt2() override;

  // What tasks and lessons can do to the match (TutorialActions.cpp)
  static void ChangeTeamRound(int side);
  static void ChangeAttackState(bool state);
  static void ChangeAiDifficulty(float difficulty);
  static void ChangeFixedProjectile(BattleManager::FixedProjectileType type);
  static void ChangeFixedHitPosition(Ref<SceneObject> target);
  static void ChangeControllerAllCrew(bool state);
  static void ChangeDestroyAllRaftPiecesAtHit(bool state);
  static void ChangeDestroyAllRaftCharactersAtHit(bool state);
  static void PlayerFixedAim(bool state);
  static void LockedShootingState(bool locked);
  /// Gives a side the turn. In a match that is decided, this plays the ending.
  static void ReadyToShoot(int side);
  static void PlayVictoryAnimation(int side);
  static void OnGameEnded(bool won);
  static void HideTeamHealthBars(int side);
  static void ChangeLeftCrewSkins(const std::string& skinId);
  static void ChangeRightCrewSkins(const std::string& skinId);
  /// Puts an object over the last member of the crew on turn.
  static void ChangePopupPosition(Ref<SceneObject> object);
  static void ChangeParentToLeftRaft(Ref<SceneObject> object);
  static void ChangeParentToRightRaft(Ref<SceneObject> object);
  static void DestroyObject(Ref<SceneObject> object);
  static void OnTutorialCompleted() {}

  // And to its screen
  static void ShowHideProfileInMatch(float alpha);
  static void HealthbarState(bool shown);
  static void BottomButtonsCanvasState(bool shown);
  static void ZoomButtonState(bool shown);
  /// The emojis and the settings.
  static void WidgetButtonsState(bool shown);

  // Set by the scene
  std::vector<TutorialTask> _TutorialTask;
  Ref<TutorialSequenceHelper> TutorialSeqHelper;

 private:
  void Update() override;
  /// This is the tutorial's battle, and there are tasks to run.
  bool IsInCharge() const { return m_TeamBuild && !_TutorialTask.empty(); }
  void CheckDuration();
  void CheckTap();
  void CheckCamera();
  void CheckAim();
  void MakeCurrent(int index);
  void OnTaskStart();
  void OnTaskComplete();

  Ref<TeamBuild> m_TeamBuild;
  bool m_Init = false;
  int m_TaskIndex = 0;
  float m_TaskCounter = 0.f;
  /// The camera is on its way, and the task's own conditions rest.
  bool m_lockTask = false;
  Ref<RubberBand> m_RubberBand;
  bool m_CheckForPowerTask = false;
  bool m_CheckForAngleTask = false;
  /// The drag under way has passed the power step, so that its release is no mistake, though it fires nothing.
  bool m_DragPassedPower = false;
};

}  // namespace driftshot
