#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

class SpriteRenderer;

struct FaceWorldDirectionSettings {
  /// As seen by a picture that lies in the screen: `UP` is upright and facing the camera.
  enum class WorldDirection { UP, DOWN, LEFT, RIGHT, FORWARD, BACK };

  WorldDirection worldDir = WorldDirection::UP;
};

/// Holds its object's rotation in the world, however its parents turn.
class FaceWorldDirection : public Configured<FaceWorldDirectionSettings> {
 public:
  using Configured::Configured;

 private:
  void LateUpdate() override;
};

struct TransformTrackerSettings {
  Ref<SceneObject> Tracker;
  Ref<SceneObject> Target;
  bool TrackRotation = false;
};

/// Keeps one object on another.
class TransformTracker : public Configured<TransformTrackerSettings> {
 public:
  using Configured::Configured;

 private:
  void LateUpdate() override;
};

struct TrackSpriteBoundsSettings {
  Ref<SpriteRenderer> Target;
};

/// Stays one sprite's width to the left of that sprite.
class TrackSpriteBounds : public Configured<TrackSpriteBoundsSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;
};

struct IK_TentaclesSettings {
  Ref<SceneObject> LookTarget;
  Ref<SceneObject> TargetPosition;
};

/// A link of a chain: it points its right axis at one object, and then moves onto another.
class IK_Tentacles : public Configured<IK_TentaclesSettings> {
 public:
  using Configured::Configured;

 private:
  void LateUpdate() override;
};

}  // namespace driftshot
