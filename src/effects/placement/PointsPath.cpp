/*
 * Gathers path points depth first, and moves a tracker through them in order until the last is
 * reached and OnComplete fires once.
 */
#include "effects/placement/PointsPath.hpp"

#include "effects/Pose.hpp"

namespace driftshot {

void PointsPath::OnCreate() {
  // GetPoints is cleared as it is read, so the hierarchy is gathered at most once; a list set by
  // hand stays when it is false.
  if (!std::exchange(GetPoints, false)) return;
  Points.clear();
  Collect(Object());
}

void PointsPath::Collect(SceneObject& object) {
  Points.push_back(object);
  for (const Ref<SceneObject>& child : object.Children()) Collect(*child);
}

void PointsTracker::OnStart() {
  Object().SetInterpolated(true);
  if (useFixeRotation) SetWorldEuler(Object(), fixedRotation);
}

void PointsTracker::FixedUpdate() {
  constexpr float kTurnSpeed = 2.f;
  if (m_Complete) return;

  const Vec3 point = Path->Points.at(PointIndex)->Position();
  Object().SetPosition(MoveTowards(Object().Position(), point, Speed * kFixedStep));
  const Vec3 way = point - Object().Position();
  if (!useFixeRotation) {
    SetWorldEuler(Object(),
                  LerpEuler(WorldEuler(Object()), EulerLookingAlong(Normalized(way)), kTurnSpeed * kFixedStep));
  }

  // Under a scaled parent, a position that was set is only read back to within rounding.
  if (glm::length(way) > MinDistance && !Coincide(way, Vec3(0.f))) return;
  // With three points, arriving at index 2 completes the path.
  m_Complete = PointIndex + 1 == std::ssize(Path->Points);
  if (m_Complete) return OnComplete.Invoke();
  ++PointIndex;
}

}  // namespace driftshot
