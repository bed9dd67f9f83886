/*
 * Lays markers along a computed trajectory and moves a tracker from one to the next. The path is
 * worked out again in each frame, so the ends and the curve can be changed while it runs.
 */
#include "devtools/TestTrajectory.hpp"

#include "core/tools/GetCalc.hpp"

namespace driftshot {

void TestTrajectory::RecalculatePoints() {
  const auto path = GetCalc::SeagullProjectileTrajectory(startPoint->Position(), endPoint->Position(), curve);
  // Needs at least as many markers as the path has points, or `at` throws.
  for (std::size_t i = 0; i < path.size(); ++i) points.at(i)->SetPosition(path[i]);
}

void TestTrajectory::Update() {
  constexpr float kSpeed = 10.f;
  constexpr float kCloseEnough = 0.1f;
  RecalculatePoints();

  const Vec3 goal = points.at(trackerINdex)->Position();
  tracker->SetPosition(MoveTowards(tracker->Position(), goal, kSpeed * Time::Delta()));
  if (glm::distance(tracker->Position(), goal) >= kCloseEnough) return;
  // Past the last marker, the tracker jumps back to the first.
  if (++trackerINdex < std::ssize(points)) return;
  trackerINdex = 0;
  tracker->SetPosition(points.front()->Position());
}

}  // namespace driftshot
