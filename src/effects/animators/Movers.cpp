/*
 * Moves, launches, slides and turns scene objects, mostly by a small step each frame scaled by the
 * frame time. Some motions keep an even rate, while the eased ones cover a share of the distance
 * that is left and so slow down near their goal. The classes work independently and share no
 * state.
 */
#include "effects/animators/Movers.hpp"

#include "effects/Pose.hpp"
#include "engine/physics/Body.hpp"
#include "engine/ui/RectTransform.hpp"

namespace driftshot {

void ConstantMovement::Update() {
  const Vec3 step = moveDirection * Time::Delta() * speed;
  // Only x and y follow the object's own axes; z is added as it is. With a right axis of (0, 1), a
  // step of (2, 0, 1) moves the object by (0, 2, 1).
  Object().SetPosition(Object().Position() + Vec3(Object().Right() * step.x + Object().Up() * step.y, step.z));
}

void VelocityPosition::OnStart() { Object().Get<Body>()->SetVelocity(Vec2(velocity)); }

void PingPongEffect::Update() {
  // The goal is at `PositionB` when the ping-pong is 0. At a `PingPongSpeed` of 0.5 it reaches
  // `PositionA` after 2 seconds and is back after 4.
  const Vec3 goal = Lerp(PositionB, PositionA, PingPong(Time::Now() * PingPongSpeed, 1.f));
  const float share = Time::Delta() * LerpSpeed;
  if (UseLocalSpace) {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), goal, share));
  } else {
    Object().SetPosition(Lerp(Object().Position(), goal, share));
  }
}

void PositionLerpAnimation::OnEnable() {
  const Ref<RectTransform> rectTransform = Object().Get<RectTransform>();
  if (topbottomAnim) initialPos.y = std::abs(initialPos.y);
  rectTransform->SetAnchoredPosition(initialPos);
  StartRoutine(Slide(rectTransform));
}

Routine PositionLerpAnimation::Slide(Ref<RectTransform> rectTransform) {
  // Easing alone stalls a rounding error short of the end, and would hold on to the rectangle for ever.
  constexpr float kUnseenDistance = 0.01f;
  while (glm::distance(rectTransform->AnchoredPosition(), finalPos) > kUnseenDistance) {
    rectTransform->SetAnchoredPosition(
        Lerp(rectTransform->AnchoredPosition(), finalPos, Time::Delta() * animationSpeed));
    co_await NextFrame();
  }
  rectTransform->SetAnchoredPosition(finalPos);
}

void Transform_UI::PositionState(int state) {
  // Being asked to move overrides a start that has not happened yet.
  autoDisableOnStart = false;
  Object().SetActive(true);
  positionState = state;
  // Starting from the target's present position lets a move be reversed halfway without a jump.
  pos = _position.target->Position();
}

void Transform_UI::OnStart() {
  if (autoDisableOnStart) Object().SetActive(false);
}

void Transform_UI::Update() {
  if (positionState != kShow && positionState != kHide) return;
  const Vec3 goal = positionState == kShow ? _position.showPosition : _position.hidePosition;
  const float step = Time::Delta() * _position.speed;
  pos = _position.lerpSpeed == UIPosition::LerpSpeed::ON ? Lerp(pos, goal, step) : MoveTowards(pos, goal, step);
  _position.target->SetPosition(pos);
  if (autoDisableScript && Coincide(pos, goal)) {
    positionState = kIdle;
    Object().SetActive(false);
  }
}

void RotationAnimation::OnStart() {
  if (direction == 0) direction = 1;
}

void RotationAnimation::Update() {
  // The remainder keeps the sign, so 350 plus 20 gives 10, and -350 minus 20 gives -10.
  Object().SetLocalAngle(std::fmod(Object().LocalAngle() + Time::Delta() * rotationSpeed * direction, 360.f));
}

}  // namespace driftshot
