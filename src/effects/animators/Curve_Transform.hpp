#pragma once

#include "effects/Configured.hpp"
#include "engine/timing/Curve.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

struct Curve_TransformSettings {
  /// Without one, nothing moves.
  Ref<SceneObject> Target;
  float Duration = 1.f;
  /// Adds the curves to the pose that the target has. Otherwise they are the pose.
  bool isAdditive = false;
  // Which groups of curves play.
  bool Position = false;
  bool Rotation = false;
  bool Scale = false;
  float posMult = 1.f;
  Curve posX, posY, posZ;
  float rotMult = 1.f;
  Curve rotX, rotY, rotZ;
  float scaleMult = 1.f;
  Curve scaleX, scaleY, scaleZ;
};

/// Plays curves on a target's local position, world rotation and scale: how a raft rocks when it is hit.
class Curve_Transform : public Configured<Curve_TransformSettings> {
 public:
  using Configured::Configured;

  /// For `Duration` seconds of real time from a play, further ones are ignored.
  void PlaySequence() { PlaySequence(posMult, rotMult, scaleMult); }
  void PlaySequence(float positionFactor, float rotationFactor, float scaleFactor);

  bool IsPlaying() const { return isPlaying; }

 private:
  Tween FollowCurves(float positionFactor, float rotationFactor, float scaleFactor);

  bool isPlaying = false;
  Sequence s;
};

}  // namespace driftshot
