#pragma once

#include <vector>

#include "effects/Configured.hpp"
#include "effects/EventList.hpp"
#include "engine/timing/Curve.hpp"

namespace driftshot {

/// A progress that runs from 0 to 1 and back again, for ever.
struct SwingingProgress {
  /// Moves on, and says whether that reached the top.
  bool Advance(float step);

  float m_Controller = 0.f;
  bool m_Rev = false;
};

struct AB_PositionByCurveSettings {
  Vec3 Position0{0.f};
  Vec3 Position1{0.f};
  Curve PositionCurve;
  float Speed = 0.f;
  /// When set, each run starts over from 0; otherwise it swings back.
  bool PingPongEffect = false;
};

/// Keeps moving between two local positions as a curve says.
class AB_PositionByCurve : public Configured<AB_PositionByCurveSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;

  SwingingProgress m_Progress;
};

struct AB_ScaleByCurveSettings {
  Vec3 Scale0{0.f};
  Vec3 Scale1{0.f};
  Curve ScaleCurve;
  float Speed = 0.f;
  /// Stops for good at the curve's end.
  bool DeleteScriptAtEnd = false;
  EventList OnReachEnd;
};

/// Swings between two scales as a curve says.
class AB_ScaleByCurve : public Configured<AB_ScaleByCurveSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;

  SwingingProgress m_Progress;
};

struct CurveAnimationsSettings {
  enum class WorldType { Global, Local };
  enum class AnimationType { Position, Rotation, Scale };

  WorldType _WorldType = WorldType::Global;
  AnimationType _AnimationType = AnimationType::Position;
  bool RunOnStart = false;
  /// Runs a second.
  float AnimationSpeed = 0.f;
  bool Loop = false;
  float LoopDelay = 0.f;
  Curve Curve_X = Curve::Linear({{0.f, 0.f}, {1.f, 0.f}});
  Curve Curve_Y = Curve::Linear({{0.f, 0.f}, {1.f, 0.f}});
  Curve Curve_Z = Curve::Linear({{0.f, 0.f}, {1.f, 0.f}});
  float Mul_X = 1.f;
  float Mul_Y = 1.f;
  float Mul_Z = 1.f;
};

/// Sets position, rotation or scale from a curve for each axis. A run ends on the pose that it began with.
class CurveAnimations : public Configured<CurveAnimationsSettings> {
 public:
  using Configured::Configured;

  /// Starts a run.
  void PlayerAnimation();

 private:
  void OnStart() override;
  void Update() override;
  void ShowPose(float progress);

  bool m_PlayAnimation = false;
  float m_CurveController = 0.f;
  bool m_StartLoopCounter = false;
  float m_loopCounter = 0.f;
};

struct CurvePositionSettings {
  bool PlayAtStart = false;
  bool DestroyAtEnd = false;
  /// The share of the way, from 0 to 1, over the run.
  Curve PositionAnimation;
  /// Runs a second.
  float SpeedAnimation = 0.f;
  Vec3 PositionA{0.f};
  Vec3 PositionB{0.f};
};

/// Travels once from one point of the world to another.
class CurvePosition : public Configured<CurvePositionSettings> {
 public:
  using Configured::Configured;

  void PlayCurveAnimation(Vec3 posA, Vec3 posB);

 private:
  void OnStart() override;
  void Update() override;

  bool m_IsPlaying = false;
  float m_CurveController = 0.f;
};

struct AnimationCurveControllerSettings {
  std::vector<driftshot::Curve> Curve;
};

/// Holds curves for others to read.
class AnimationCurveController : public Configured<AnimationCurveControllerSettings> {
 public:
  using Configured::Configured;
};

}  // namespace driftshot
