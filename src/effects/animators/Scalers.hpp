#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

class BoxCollider;
class CircleCollider;

struct AutoScalerSettings {
  float ScaleSpeed = 0.f;
  Vec3 startScale{0.f};
  Vec3 endScale{0.f};
};

/// Eases a new object to its scale, and then removes itself.
class AutoScaler : public Configured<AutoScalerSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override { Object().SetLocalScale(startScale); }
  void Update() override;
};

struct ObjScalerSettings {
  enum class ScaleType { Lerp, Direct };

  ScaleType _ScaleType = ScaleType::Lerp;
  Vec3 StartScale{0.f};
  Vec3 TargetScale{0.f};
  float ScaleSpeed = 0.f;
};

/// Takes its object to a scale, easing or at an even pace, when it starts and whenever it is asked.
class ObjScaler : public Configured<ObjScalerSettings> {
 public:
  using Configured::Configured;

  void ScaleUp();

 private:
  void OnStart() override { ScaleUp(); }
  void Update() override;

  bool m_Scale = false;
};

struct ScaleOnActivateSettings {
  float Speed = 0.f;
  Vec3 StartScale{0.f};
  Vec3 EndScale{0.f};
  /// Removes the behaviour, not the object.
  bool DestroyOnEnd = false;
};

/// Eases its object to a scale each time that it appears. It goes by frames, so it also runs while time stands still.
class ScaleOnActivate : public Configured<ScaleOnActivateSettings> {
 public:
  using Configured::Configured;

  void ResetScale() { Object().SetLocalScale(StartScale); }

 private:
  void OnEnable() override { ResetScale(); }
  void Update() override;
};

struct ColliderScaleSettings {
  Ref<BoxCollider> colBox;
  /// Wins over the box. Its radius goes by the x values.
  Ref<CircleCollider> colCircle;
  float scaleSpeed = 0.f;
  float startX = 0.f;
  float endX = 0.f;
  float startY = 0.f;
  float endY = 0.f;
};

/// Resizes a collider at an even pace, and then removes itself.
class ColliderScale : public Configured<ColliderScaleSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace driftshot
