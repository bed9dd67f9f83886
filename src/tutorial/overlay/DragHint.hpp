#pragma once

#include "effects/Configured.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

class CanvasGroup;
class RectTransform;

struct DragHintSettings {
  /// From the middle of its rectangle, in canvas units.
  Vec2 travel{0.f};
  /// If this finds something, the drag leads there instead.
  std::function<Ref<SceneObject>()> goal;
  /// From the goal to where the finger stops, in the world.
  Vec2 goalOffset{0.f};
  Ref<CanvasGroup> group;
  /// Both start at the middle. The trail points along x, and is stretched after the hand.
  Ref<SceneObject> hand;
  Ref<RectTransform> trail;
};

/// A hand that shows a drag over and over: it presses, pulls, holds and lets go.
class DragHint : public Configured<DragHintSettings> {
 public:
  using Configured::Configured;

  /// Where the drag ends, in the world.
  Vec2 Destination() const;
  /// Where the trail reaches over a whole showing, in the world: round the way from the middle to the destination.
  Rect Path() const;

 private:
  void OnEnable() override;
  void Update() override;
  void Pose();

  float m_Seconds = 0.f;
};

}  // namespace driftshot
