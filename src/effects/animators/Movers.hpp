#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

class RectTransform;

struct ConstantMovementSettings {
  Vec3 moveDirection{0.f};
  float speed = 0.f;
};

/// Moves steadily along its object's own axes.
class ConstantMovement : public Configured<ConstantMovementSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;
};

struct VelocityPositionSettings {
  Vec3 velocity{0.f};
};

/// Launches the body on its object.
class VelocityPosition : public Configured<VelocityPositionSettings> {
 public:
  using Configured::Configured;

 private:
  void OnStart() override;
};

struct PingPongEffectSettings {
  bool UseLocalSpace = false;
  Vec3 PositionA{0.f};
  Vec3 PositionB{0.f};
  /// Crossings a second.
  float PingPongSpeed = 0.f;
  float LerpSpeed = 0.f;
};

/// Drifts after a point that shuttles between two positions.
class PingPongEffect : public Configured<PingPongEffectSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;
};

struct PositionLerpAnimationSettings {
  Vec2 initialPos{0.f};
  Vec2 finalPos{0.f};
  float animationSpeed = 5.f;
  /// Always comes in from above.
  bool topbottomAnim = false;
};

/// Slides a rectangle into place each time that it appears.
class PositionLerpAnimation : public Configured<PositionLerpAnimationSettings> {
 public:
  using Configured::Configured;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine Slide(Ref<RectTransform> rectTransform);
};

/// What a `Transform_UI` moves, and how.
struct UIPosition {
  enum class World { LOCAL, GLOBAL };
  enum class LerpSpeed { OFF, ON };

  Ref<SceneObject> target;
  /// The two positions are in the world either way.
  World worldPosition = World::LOCAL;
  LerpSpeed lerpSpeed = LerpSpeed::OFF;
  float speed = 0.f;
  Vec3 hidePosition{0.f};
  Vec3 showPosition{0.f};
};

struct Transform_UISettings {
  UIPosition _position;
  bool autoDisableOnStart = false;
  /// Deactivates its own object when the target has arrived.
  bool autoDisableScript = false;
};

/// Moves another object between a shown and a hidden position.
class Transform_UI : public Configured<Transform_UISettings> {
 public:
  enum State { kIdle, kShow, kHide };
  using Configured::Configured;

  void PositionState(int state);

 private:
  void OnStart() override;
  void Update() override;

  int positionState = kIdle;
  Vec3 pos{0.f};
};

struct RotationAnimationSettings {
  /// Degrees a second.
  int rotationSpeed = 0;
  /// -1 is clockwise; 0 counts as 1.
  int direction = 0;
};

/// Spins its object in game time.
class RotationAnimation : public Configured<RotationAnimationSettings> {
 public:
  using Configured::Configured;

 private:
  void OnStart() override;
  void Update() override;
};

}  // namespace driftshot
