/*
 * Turns a progress into a local position, rotation or scale. The base class advances the progress
 * and calls `ShowPose`, which only blends the two poses.
 */
#include "effects/animators/PoseAnimators.hpp"

#include "effects/Pose.hpp"

namespace driftshot {

void AB_Position::ShowPose(float progress) { Object().SetLocalPosition(Lerp(positionA, positionB, progress)); }

void AB_PositionLockAxis::ApplyLocks() {
  const glm::bvec3 locked{LockX, LockY, LockZ};
  // Where a lock is true, `mix` takes the object's own coordinate. Both poses then agree on that
  // axis, so blending cannot move it.
  positionA = glm::mix(positionA, Object().LocalPosition(), locked);
  positionB = glm::mix(positionB, Object().LocalPosition(), locked);
}

void AB_PositionLockAxis::OnStart() {
  ProgressAnimator::OnStart();
  ApplyLocks();
}

void AB_PositionLockAxis::ShowPose(float progress) { Object().SetLocalPosition(Lerp(positionA, positionB, progress)); }

void AB_Rotation::Update() {
  // The base update does nothing in this mode, so the run never ends by itself.
  if (_Effect != Effect::TargetController) return ProgressAnimator::Update();
  if (!IsPlaying()) return;
  m_AnimationController = Lerp(m_AnimationController, TargetController->GetAnimationControllerValue(),
                               Time::Delta() * TargetControllerLerpSpeed);
  ShowPose(m_AnimationController);
}

void AB_Rotation::ShowPose(float progress) { Object().SetLocalEuler(LerpEuler(rotationA, rotationB, progress)); }

void AB_Scale::ShowPose(float progress) { Object().SetLocalScale(Lerp(scaleA, scaleB, progress)); }

}  // namespace driftshot
