#pragma once

#include <string>

#include "effects/Configured.hpp"
#include "effects/EventList.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class SpriteRenderer;

struct AB_Scale_TweenSettings {
  bool PlayOnStart = true;
  /// Comes back to the start scale before it finishes.
  bool PingPong = false;
  Vec3 StartScale{0.f};
  Vec3 EndScale{0.f};
  Ease EasyCurve = Ease::OutQuad;
  float EffectDuration = 0.f;
  bool RemoveScriptOnComplete = false;
  bool DestroObjectOnComplete = false;
  EventList OnComplete;
};

/// Pops its object from one scale to another.
class AB_Scale_Tween : public Configured<AB_Scale_TweenSettings> {
 public:
  using Configured::Configured;

  void PlayAnimation();

 private:
  void OnStart() override;
  Tween ScaleTo(Vec3 scale);
  void Conclude();
};

struct TweenControllerSettings {
  enum class TweenType {
    /// The canvas group on its object, from nothing to `_TargetFloat`.
    FadaIn,
    /// From `_TargetLocation` to where it stands.
    MoveIn,
    /// The canvas group, from its present alpha to `_TargetFloat`.
    FadeOut,
    /// From where it stands to `_TargetLocation`. Only this one loops.
    MoveOut,
  };

  TweenType _tweenType = TweenType::FadaIn;
  std::string m_TweenId = "TweenController";
  /// `_TargetLocation` is an offset: in the world for a move in, in the parent's space for a move out.
  bool Relative = false;
  /// A count, or `kLoopForever`.
  int Loop = 0;
  LoopType _LoopType = LoopType::Restart;
  Vec3 _TargetLocation{0.f};
  float _Duration = 1.f;
  Ease _moveEase = Ease::Linear;
  float _TargetFloat = 1.f;
};

/// Fades or moves its object each time that it appears.
class TweenController : public Configured<TweenControllerSettings> {
 public:
  using Configured::Configured;

  void StartTween();
  /// Kills every tween with its id, also those of other controllers. Runs when a scene is unloaded.
  void KillAllTweens(int scene);

 private:
  void OnCreate() override;
  void OnEnable() override;
  Tween MakeTween();

  Vec3 _StartLocation{0.f};
};

struct RotatorSettings {
  enum class Direction { LEFT, RIGHT };
  enum class Mode {
    /// Only as far as upright, the short way round.
    Shortest,
    FullTurn,
  };

  Direction DirectionRot = Direction::LEFT;
  LoopType m_LoopType = LoopType::Restart;
  Mode RotateMode = Mode::FullTurn;
  /// Seconds for a turn.
  float OneCicleDur = 10.f;
};

/// Spins its object, also while time stands still.
class Rotator : public Configured<RotatorSettings> {
 public:
  using Configured::Configured;

 private:
  void OnEnable() override;
  void OnDisable() override { m_Tween.Kill(); }

  Tween m_Tween;
};

struct RectTransformScalerSettings {
  Ref<SceneObject> OptionalFollower;
};

/// Swells its parent, and a follower with it, under a press.
class RectTransformScaler : public Configured<RectTransformScalerSettings> {
 public:
  using Configured::Configured;

  void ScaleUp(float dur, float mult);
  /// Always goes back to the original scale.
  void ScaleDown(float dur, float /*mult*/) { ScaleUp(dur, 1.f); }
  /// Goes back at once.
  void ResetSizeDelta();

 private:
  void OnStart() override { RememberScales(); }
  void RememberScales();

  Ref<SceneObject> m_Panel;
  Vec3 originalScale{1.f};
  Vec3 FollowerOriginalScale{1.f};
};

struct SpriteTileAnimatorSettings {
  Ref<SpriteRenderer> SpriteTarget;
  Vec2 StartSize{0.f};
  Vec2 EndSize{0.f};
  float Duration = 0.f;
  bool PlayOnStart = false;
  EventList OnComplete;
};

/// Draws a tiled or sliced sprite out from one size to another.
class SpriteTileAnimator : public Configured<SpriteTileAnimatorSettings> {
 public:
  using Configured::Configured;

  void PlayAnimation();

 private:
  void OnStart() override;
  void ShowSize(Vec2 size);

  Vec2 UpdatedSize{0.f};
};

}  // namespace driftshot
