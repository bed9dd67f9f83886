#pragma once

#include "engine/base/Ref.hpp"

namespace driftshot {

class RubberBand;
class TeamBuild;

/// What a match tells the tutorial's lessons and asks of them. The tutorial's manager is the one, and the match finds
/// it with `Provided<MatchLessons>()`.
class MatchLessons {
 public:
  /// Clears the screen, plays the comic and then starts the first task.
  virtual void InitializeManager(Ref<TeamBuild> teamBuild) = 0;

  virtual void StepCompleted() = 0;
  virtual void RevertStep() = 0;
  virtual bool GetCurrentTaskCompleteOnShot() const = 0;
  virtual bool GetCurrentTaskMustHitOpponent() const = 0;

  virtual void SetRubberBand(Ref<RubberBand> band) = 0;
  /// The release, before it fires. The power runs from 0 to 1, and the angle is in degrees.
  virtual void OnAimStopCheck(float power, float angle) = 0;
  /// A release that fired nothing, after its check.
  virtual void OnAimRefused() = 0;

  // The second match's lessons
  virtual void ShowTutorialMoveCharacter() = 0;
  virtual void ShowTutorialTeamAttackPt1() = 0;
  virtual void ShowTutorialTeamAttackPt2() = 0;

 protected:
  ~MatchLessons() = default;
};

}  // namespace driftshot
