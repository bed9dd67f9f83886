#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

class RectTransform;

struct RankingAnimationSystemSettings {
  /// The highlighted row. Its first child is its number, its second the part that moves.
  Ref<RectTransform> myRaw;
  int myIndex = 0;
  /// The place that the arrow keys step.
  int counter = 1;
};

/// Lifts the highlighted row of the list on its object, and sets it down at another place.
class RankingAnimationSystem : public Configured<RankingAnimationSystemSettings> {
 public:
  using Configured::Configured;

  /// Numbers the rows now, and moves a little later.
  void SetData(Ref<SceneObject> contentToMove, int indexToMove);
  /// Does nothing for a place that the list does not have.
  void Move(int offcetMove);

 private:
  void OnStart() override;
  void Update() override;

  Ref<SceneObject> content;
};

}  // namespace driftshot
