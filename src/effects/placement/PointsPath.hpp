#pragma once

#include <vector>

#include "effects/Configured.hpp"
#include "effects/EventList.hpp"

namespace driftshot {

struct PointsPathSettings {
  std::vector<Ref<SceneObject>> Points;
  /// Takes its own object and all below it as the points.
  bool GetPoints = false;
};

/// The way that a `PointsTracker` goes.
class PointsPath : public Configured<PointsPathSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
  void Collect(SceneObject& object);
};

struct PointsTrackerSettings {
  /// The point that it is heading for.
  int PointIndex = 0;
  Ref<PointsPath> Path;
  /// Otherwise it turns its depth axis into the way, which squashes a flat picture.
  bool useFixeRotation = false;
  Vec3 fixedRotation{0.f};
  float Speed = 0.f;
  /// How near counts as being at a point. A large one cuts corners.
  float MinDistance = 0.f;
  EventList OnComplete;
};

/// Travels along a path, once.
class PointsTracker : public Configured<PointsTrackerSettings> {
 public:
  using Configured::Configured;

 private:
  void OnStart() override;
  void FixedUpdate() override;

  bool m_Complete = false;
};

}  // namespace driftshot
