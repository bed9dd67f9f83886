/*
 * Moves, turns and scales objects by reading curves at a progress that grows with game time. Two
 * of the behaviours share SwingingProgress, which turns round at its ends; the other two count
 * their own runs and stop or wait after each.
 */
#include "effects/animators/CurveAnimators.hpp"

#include "effects/Pose.hpp"

namespace driftshot {

bool SwingingProgress::Advance(float step) {
  m_Controller = Clamp01(m_Controller + (m_Rev ? -step : step));
  // The exact comparison works because Clamp01 lands on the limit itself: 0.9 plus a step of 0.2
  // gives 1.
  if (m_Controller != (m_Rev ? 0.f : 1.f)) return false;
  m_Rev = !m_Rev;
  // The direction has just flipped, so this is true at the top and false at the bottom.
  return m_Rev;
}

void AB_PositionByCurve::Update() {
  // The reset comes before the pose is set, so the frame that reaches the top already shows the
  // start.
  if (m_Progress.Advance(Time::Delta() * Speed) && PingPongEffect) m_Progress = {};
  Object().SetLocalPosition(Lerp(Position0, Position1, PositionCurve.Evaluate(m_Progress.m_Controller)));
}

void AB_ScaleByCurve::Update() {
  if (m_Progress.Advance(Time::Delta() * Speed)) {
    OnReachEnd.Invoke();
    if (DeleteScriptAtEnd) Remove();
  }
  Object().SetLocalScale(Lerp(Scale0, Scale1, ScaleCurve.Evaluate(m_Progress.m_Controller)));
}

void CurveAnimations::PlayerAnimation() {
  m_PlayAnimation = true;
  // Progress is not reset here, so a call during a run lets it go on from where it is.
  ShowPose(_AnimationType == AnimationType::Rotation ? 0.f : m_CurveController);
}

void CurveAnimations::OnStart() {
  if (RunOnStart) PlayerAnimation();
}

void CurveAnimations::Update() {
  if (m_StartLoopCounter) {
    m_loopCounter += Time::Delta();
    m_StartLoopCounter = m_loopCounter < LoopDelay;
    // The new run also advances in this same frame, as the code below goes on.
    if (!m_StartLoopCounter) PlayerAnimation();
  }
  if (!m_PlayAnimation) return;

  m_CurveController += Time::Delta() * AnimationSpeed;
  if (m_CurveController >= 1.f) {
    m_CurveController = m_loopCounter = 0.f;
    m_PlayAnimation = false;
    m_StartLoopCounter = Loop;
  }
  ShowPose(m_CurveController);
}

void CurveAnimations::ShowPose(float progress) {
  const Vec3 value{Curve_X.Evaluate(progress) * Mul_X, Curve_Y.Evaluate(progress) * Mul_Y,
                   Curve_Z.Evaluate(progress) * Mul_Z};
  const bool local = _WorldType == WorldType::Local;
  switch (_AnimationType) {
    case AnimationType::Position: return local ? Object().SetLocalPosition(value) : Object().SetPosition(value);
    case AnimationType::Rotation: return local ? Object().SetLocalEuler(value) : SetWorldEuler(Object(), value);
    // Scale is set locally whatever `_WorldType` says.
    case AnimationType::Scale: return Object().SetLocalScale(value);
  }
}

void CurvePosition::PlayCurveAnimation(Vec3 posA, Vec3 posB) {
  PositionA = posA;
  PositionB = posB;
  Object().SetPosition(posA);
  m_IsPlaying = true;
}

void CurvePosition::OnStart() {
  if (PlayAtStart) PlayCurveAnimation(PositionA, PositionB);
}

void CurvePosition::Update() {
  if (!m_IsPlaying) return;
  m_CurveController += Time::Delta() * SpeedAnimation;
  Object().SetPosition(Lerp(PositionA, PositionB, PositionAnimation.Evaluate(m_CurveController)));
  // Checked after the move, so the last position is set before the object may be destroyed.
  if (m_CurveController < 1.f) return;
  m_IsPlaying = false;
  if (DestroyAtEnd) Object().Destroy();
}

}  // namespace driftshot
