#pragma once

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class RubberBand;
class TeamBuild;
class TutorialSequenceHelper;

/// Leads a new player through the first battle.
class MainTutorialManager : public SingletonObj<MainTutorialManager> {
 public:
  void BeginTutorialSequence() {}
  void SetRubberBand(Ref<RubberBand>) {}
  void OnAimStopCheck(float, float) {}
  void InitializeManager(Ref<TeamBuild>) {}
  void StepCompleted() {}
  void RevertStep() {}
  bool GetCurrentTaskCompleteOnShot() const { return false; }
  bool GetCurrentTaskMustHitOpponent() const { return false; }
  void ChangeFixedHitPosition(Ref<SceneObject>) {}

  Ref<TutorialSequenceHelper> TutorialSeqHelper;
};

}  // namespace driftshot
