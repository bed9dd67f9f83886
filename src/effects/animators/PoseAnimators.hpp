#pragma once

#include "effects/animators/ProgressAnimator.hpp"
#include "engine/timing/Curve.hpp"

namespace driftshot {

class AB_Rotation;

struct AB_PositionSettings {
  Vec3 positionA{0.f};
  Vec3 positionB{0.f};
  ProgressEffect _Effect = ProgressEffect::Linear;
  Curve SpeedCurve = Curve::Constant(1.f);
  float Speed = 0.f;
  bool Loop = false;
  float LoopDelay = 0.f;
  bool PlayOnStart = false;
  bool DestroyOnEnd = false;
  bool DestroyScriptOnEnd = false;
};

/// Moves between two local positions. Its first ping-pong run goes from B to A.
class AB_Position : public ProgressAnimator<AB_PositionSettings> {
 public:
  using ProgressAnimator::ProgressAnimator;

 private:
  void ShowPose(float progress) override;
};

struct AB_PositionLockAxisSettings {
  Vec3 positionA{0.f};
  Vec3 positionB{0.f};
  bool LockX = false;
  bool LockY = false;
  bool LockZ = false;
  ProgressEffect _Effect = ProgressEffect::Linear;
  Curve SpeedCurve = Curve::Constant(1.f);
  float Speed = 0.f;
  bool Loop = false;
  float LoopDelay = 0.f;
  bool PlayOnStart = false;
  bool DestroyOnEnd = false;
  bool DestroyScriptOnEnd = false;
};

/// Like `AB_Position`, but it leaves some axes where they are when it starts.
class AB_PositionLockAxis : public ProgressAnimator<AB_PositionLockAxisSettings> {
 public:
  using ProgressAnimator::ProgressAnimator;

  /// Gives both poses the object's present position along the locked axes.
  void ApplyLocks();

 private:
  void OnStart() override;
  void ShowPose(float progress) override;
};

struct AB_RotationSettings {
  Vec3 rotationA{0.f};
  Vec3 rotationB{0.f};
  ProgressEffect _Effect = ProgressEffect::Linear;
  Curve SpeedCurve = Curve::Constant(1.f);
  float Speed = 0.f;
  bool Loop = false;
  float LoopDelay = 0.f;
  bool PlayOnStart = false;
  Ref<AB_Rotation> TargetController;
  float TargetControllerLerpSpeed = 0.f;
};

/// Turns between two local rotations, the short way round. Its first ping-pong run goes from B to A.
class AB_Rotation : public ProgressAnimator<AB_RotationSettings> {
 public:
  using ProgressAnimator::ProgressAnimator;

  float GetAnimationControllerValue() const { return m_AnimationController; }

 private:
  void Update() override;
  void ShowPose(float progress) override;
};

struct AB_ScaleSettings {
  Vec3 scaleA{0.f};
  Vec3 scaleB{0.f};
  ProgressEffect _Effect = ProgressEffect::Linear;
  Curve SpeedCurve = Curve::Constant(1.f);
  float Speed = 0.f;
  bool Loop = false;
  float LoopDelay = 0.f;
  bool PlayOnStart = false;
  bool DestroyScriptOnEnd = false;
  bool DestroyOnEnd = false;
};

/// Grows or shrinks between two scales. Its ping-pong starts from A, and only turns round when it loops.
class AB_Scale : public ProgressAnimator<AB_ScaleSettings> {
 public:
  using ProgressAnimator::ProgressAnimator;

 private:
  bool TurnsRoundOnPlay() const override { return false; }
  void ShowPose(float progress) override;
};

}  // namespace driftshot
