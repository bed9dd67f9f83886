/*
 * Plays a set of curves on a target as one tween, scaled by a factor for each group. A play first
 * finishes the one before, then notes the base pose and adds the curve values to it at each step.
 * A flag on a real-time timer turns away plays that come too soon.
 */
#include "effects/animators/Curve_Transform.hpp"

#include "core/GameManager.hpp"
#include "effects/Pose.hpp"

namespace driftshot {
namespace {

Vec3 Sample(const Curve& x, const Curve& y, const Curve& z, float at) {
  return {x.Evaluate(at), y.Evaluate(at), z.Evaluate(at)};
}

}  // namespace

void Curve_Transform::PlaySequence(float positionFactor, float rotationFactor, float scaleFactor) {
  if (isPlaying) return;
  isPlaying = true;

  // The curves run in game time, so after a freeze the last play may be unfinished. Its pose must not become the base.
  s.Kill(Finish::Yes);
  s = Sequence(this).AppendCallback([] { GameManager::Log("Test"); });
  if (Target) s.Append(FollowCurves(positionFactor, rotationFactor, scaleFactor));
  // Runs even without a target, so such a play also blocks others for `Duration`.
  DelayedCall(this, Duration, [this] { isPlaying = false; }).Unscaled();
}

Tween Curve_Transform::FollowCurves(float positionFactor, float rotationFactor, float scaleFactor) {
  // The base is read once for each play. Reading it at each step would add the curves up. A base
  // scale of 1, a sample of 0.2 and a factor of 0.5 give 1.1.
  const Vec3 position = isAdditive ? Target->LocalPosition() : Vec3(0.f);
  const Vec3 euler = isAdditive ? WorldEuler(*Target) : Vec3(0.f);
  const Vec3 scale = isAdditive ? Target->LocalScale() : Vec3(0.f);
  return TweenNumber(this, 0.f, 1.f, Duration, [=, this](float at) {
    // The target may be destroyed while the tween runs.
    if (!Target) return;
    if (Position) Target->SetLocalPosition(position + Sample(posX, posY, posZ, at) * positionFactor);
    if (Rotation) SetWorldEuler(*Target, euler + Sample(rotX, rotY, rotZ, at) * rotationFactor);
    if (Scale) Target->SetLocalScale(scale + Sample(scaleX, scaleY, scaleZ, at) * scaleFactor);
  });
}

}  // namespace driftshot
