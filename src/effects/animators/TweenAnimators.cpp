/*
 * Plays scale, fade, move, turn and size effects by handing them to the tween engine instead of
 * stepping them each frame. Completion callbacks chain the follow-up work, and ids or kept handles
 * let running tweens be killed. Several effects reset or reread their start state before each
 * play, so they can be replayed.
 */
#include "effects/animators/TweenAnimators.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void AB_Scale_Tween::PlayAnimation() {
  Object().SetLocalScale(StartScale);
  ScaleTo(EndScale).OnComplete([this] {
    // Without a ping-pong the effect ends here; otherwise a second tween of the same duration runs
    // first, which doubles the total time.
    if (!PingPong) return Conclude();
    ScaleTo(StartScale).OnComplete([this] { Conclude(); });
  });
}

void AB_Scale_Tween::OnStart() {
  if (PlayOnStart) PlayAnimation();
}

Tween AB_Scale_Tween::ScaleTo(Vec3 scale) {
  return TweenScale(Object(), scale, EffectDuration).Eased(EasyCurve).OwnedBy(this);
}

void AB_Scale_Tween::Conclude() {
  if (RemoveScriptOnComplete) Remove();
  if (DestroObjectOnComplete) Object().Destroy();
  OnComplete.Invoke();
}

void TweenController::StartTween() { MakeTween().Eased(_moveEase).Id(m_TweenId); }

void TweenController::KillAllTweens(int /*scene*/) { KillTweens(m_TweenId); }

void TweenController::OnCreate() { Service<SceneLoader>().onUnloaded.Add(this, &TweenController::KillAllTweens); }

void TweenController::OnEnable() {
  // Read again at each appearance, because a move in ends here and a relative one also starts from
  // it.
  _StartLocation = Object().Position();
  StartTween();
}

Tween TweenController::MakeTween() {
  switch (_tweenType) {
    case TweenType::FadaIn: return TweenAlpha(Object().Get<CanvasGroup>(), _TargetFloat, _Duration).From(0.f);
    case TweenType::FadeOut: return TweenAlpha(Object().Get<CanvasGroup>(), _TargetFloat, _Duration);
    case TweenType::MoveIn:
      // An object at x 5 with a relative target of -3 starts at 2 and slides to 5. Without
      // `Relative` it would start at -3.
      return TweenPosition(Object(), _StartLocation, _Duration)
          .From(Relative ? _StartLocation + _TargetLocation : _TargetLocation);
    case TweenType::MoveOut: break;
  }
  const Tween move = Relative ? TweenLocalPosition(Object(), _TargetLocation, _Duration).Relative()
                              : TweenPosition(Object(), _TargetLocation, _Duration);
  // A `Loop` of 0 is played once.
  return move.Loops(Loop == 0 ? 1 : Loop, _LoopType);
}

void Rotator::OnEnable() {
  // A whole turn from wherever it stopped last time, so that the loop never jumps.
  const float fullTurn = DirectionRot == Direction::LEFT ? 360.f : -360.f;
  // The turn is an offset from the present angle. In the shortest mode, an object at 350 degrees
  // turns by 10 to stand upright.
  const float turn = RotateMode == Mode::FullTurn ? fullTurn : DeltaAngle(Object().Angle(), 0.f);
  m_Tween =
      TweenAngle(Object(), turn, OneCicleDur).Relative().Eased(Ease::Linear).Loops(kLoopForever, m_LoopType).Unscaled();
}

void RectTransformScaler::ScaleUp(float dur, float mult) {
  RememberScales();
  const auto retarget = [&](Ref<SceneObject> object, Vec3 scale) {
    if (!object) return;
    KillTweens(object);
    // The goal comes from the remembered scale, not the present one, so repeated presses don't
    // build up: an original of 2 with a `mult` of 1.5 always goes to 3. Older tweens are killed
    // first, or they would pull at the same scale.
    TweenScale(object, scale * mult, dur);
  };
  retarget(m_Panel, originalScale);
  retarget(OptionalFollower, FollowerOriginalScale);
}

void RectTransformScaler::ResetSizeDelta() {
  RememberScales();
  const auto reset = [](Ref<SceneObject> object, Vec3 scale) {
    if (!object) return;
    KillTweens(object);
    object->SetLocalScale(scale);
  };
  reset(m_Panel, originalScale);
  reset(OptionalFollower, FollowerOriginalScale);
}

void RectTransformScaler::RememberScales() {
  // `m_Panel` also marks that the scales are known. They are taken once, before the first tween
  // changes them, even if a press comes before `OnStart`.
  if (m_Panel) return;
  m_Panel = Object().Parent();
  originalScale = m_Panel->LocalScale();
  if (OptionalFollower) FollowerOriginalScale = OptionalFollower->LocalScale();
}

void SpriteTileAnimator::PlayAnimation() {
  ShowSize(StartSize);
  const auto show = [this](Vec2 size) { ShowSize(size); };
  TweenNumber(this, StartSize, EndSize, Duration, show).OnComplete([this] { OnComplete.Invoke(); });
}

void SpriteTileAnimator::OnStart() {
  if (PlayOnStart) PlayAnimation();
}

void SpriteTileAnimator::ShowSize(Vec2 size) {
  // To a sprite, a length of exactly 0 means its own.
  constexpr float kThinnest = 1e-4f;
  UpdatedSize = size;
  // Replaces only the sides that are exactly 0: a size of (0, 3) is drawn as (0.0001, 3).
  SpriteTarget->SetSize(glm::mix(UpdatedSize, Vec2(kThinnest), glm::equal(UpdatedSize, Vec2(0.f))));
}

}  // namespace driftshot
