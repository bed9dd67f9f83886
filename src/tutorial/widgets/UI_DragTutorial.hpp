#pragma once

#include <vector>

#include "core/singletons/SingletonObj.hpp"
#include "effects/EventList.hpp"

namespace driftshot {

class RubberBand;

/// Aiming exercises, each with a power or an angle to reach. The last one stays current for good.
class UI_DragTutorial : public SingletonObj<UI_DragTutorial> {
 public:
  struct DragTasks {
    EventList OnStartEvent;
    EventList OnFailEvent;
    EventList OnCompleteEvent;
    /// The power and the angle to reach; 0 asks for none.
    float OnCompleteTarget = 0.f;
    float OnCompleteAngleTarget = 0.f;
    /// It is judged all through the drag.
    bool CompleteWithoutRelease = false;
    /// The release is not judged, and reaching the power is announced.
    bool WaitForTutorialToComplete = false;
    int TutorialIndex = 0;
  };

  void AimDragSpawned(Ref<driftshot::RubberBand> band);
  void AimDragDestroyed(float power, float angle);
  /// Completes the current exercise.
  void OnCompleteTarget();

  std::vector<DragTasks> _DragTasks;
  int DragTaskIndex = 0;
  Ref<driftshot::RubberBand> RubberBand;

 private:
  void Update() override;
  bool IsAtLast() const { return DragTaskIndex + 1 >= std::ssize(_DragTasks); }
};

}  // namespace driftshot
