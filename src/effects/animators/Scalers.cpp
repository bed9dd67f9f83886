/*
 * Changes the scale of objects, or the size of colliders, a step at a time until a target is
 * reached. Three of the classes can remove themselves on arrival, while `ObjScaler` only goes idle
 * and can be restarted.
 */
#include "effects/animators/Scalers.hpp"

#include "effects/Pose.hpp"
#include "engine/physics/Collider.hpp"

namespace driftshot {

void AutoScaler::Update() {
  Object().SetLocalScale(Lerp(Object().LocalScale(), endScale, Time::Delta() * ScaleSpeed));
  if (Coincide(Object().LocalScale(), endScale)) Remove();
}

void ObjScaler::ScaleUp() {
  Object().SetLocalScale(StartScale);
  m_Scale = true;
}

void ObjScaler::Update() {
  if (!m_Scale) return;
  const Vec3 scale = Object().LocalScale();
  const float step = Time::Delta() * ScaleSpeed;
  Object().SetLocalScale(_ScaleType == ScaleType::Lerp ? Lerp(scale, TargetScale, step)
                                                       : MoveTowards(scale, TargetScale, step));
  m_Scale = !Coincide(Object().LocalScale(), TargetScale);
}

void ScaleOnActivate::Update() {
  constexpr float kCloseEnough = 0.01f;
  Object().SetLocalScale(Lerp(Object().LocalScale(), EndScale, kFixedStep * Speed));
  // Clearing the flag first means that removal is requested only once.
  if (DestroyOnEnd && glm::distance(Object().LocalScale(), EndScale) <= kCloseEnough) {
    DestroyOnEnd = false;
    Remove();
  }
}

void ColliderScale::OnCreate() {
  if (colBox) colBox->SetSize({startX, startY});
  if (colCircle) colCircle->SetRadius(startX);
}

void ColliderScale::Update() {
  const float step = Time::Delta() * scaleSpeed;
  // `startX` doubles as the running value. The exact comparison below relies on `MoveTowards`
  // landing on `endX` itself.
  startX = MoveTowards(startX, endX, step);
  if (colCircle) {
    colCircle->SetRadius(startX);
    if (startX == endX) Remove();
  } else if (colBox) {
    startY = MoveTowards(startY, endY, step);
    colBox->SetSize({startX, startY});
    // The box waits for both sides: going from (1, 1) to (2, 4) at speed 1 takes 3 seconds.
    if (Coincide(colBox->Size(), Vec2(endX, endY))) Remove();
  }
}

}  // namespace driftshot
