/*
 * Turns or places objects each frame by a fixed direction, another object's pose or a sprite's
 * width.
 */
#include "effects/placement/Trackers.hpp"

#include <array>

#include "effects/Pose.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {

void FaceWorldDirection::LateUpdate() {
  // Indexed by worldDir, so the rows must keep the order of its enumerators; an index past the
  // sixth throws.
  static constexpr std::array<Vec3, 6> kDepthAxis{
      {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
  SetWorldEuler(Object(), EulerLookingAlong(kDepthAxis.at(static_cast<int>(worldDir))));
}

void TransformTracker::LateUpdate() {
  if (!Tracker || !Target) return;
  Tracker->SetPosition(Target->Position());
  if (TrackRotation) SetWorldEuler(*Tracker, WorldEuler(*Target));
}

void TrackSpriteBounds::Update() {
  // A target 3 units wide puts this object 3 units left of it.
  Object().SetPosition(Target->Object().Position() - Vec3(Target->Bounds().Width(), 0.f, 0.f));
}

void IK_Tentacles::LateUpdate() {
  if (LookTarget) Object().SetAngle(AngleOf(LookTarget->Position2D() - Object().Position2D()));
  if (TargetPosition) Object().SetPosition(TargetPosition->Position());
}

}  // namespace driftshot
