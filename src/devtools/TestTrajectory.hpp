#pragma once

#include <vector>

#include "effects/Configured.hpp"
#include "engine/timing/Curve.hpp"

namespace driftshot {

struct TestTrajectorySettings {
  /// Ten markers, which are laid out along the path.
  std::vector<Ref<SceneObject>> points;
  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
  Curve curve;
  Ref<SceneObject> tracker;
  /// The marker that the tracker is heading for.
  int trackerINdex = 0;
};

/// Shows the path of a shot that a seagull drops, with an object flying along it again and again.
class TestTrajectory : public Configured<TestTrajectorySettings> {
 public:
  using Configured::Configured;

  void RecalculatePoints();

 private:
  void OnStart() override { RecalculatePoints(); }
  void Update() override;
};

}  // namespace driftshot
