/*
 * Poses a looping drag gesture as a function of one clock, with nothing else carried from frame to
 * frame. Update wraps the clock, Pose turns it into fade, place, scale and trail, and Destination
 * is asked again each frame, so a moving goal is followed.
 */
#include "tutorial/overlay/DragHint.hpp"

#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Ease.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace driftshot {
namespace {

// The moments of one showing, in seconds.
constexpr float kAppeared = 0.2f;
constexpr float kPressed = 0.45f;
constexpr float kPulled = 1.35f;
constexpr float kLetGo = 1.75f;
constexpr float kGone = 2.f;
constexpr float kPeriod = 2.2f;

constexpr float kLiftedScale = 1.25f;

}  // namespace

// Posing at once keeps the pose of an earlier showing from being seen until the next Update.
void DragHint::OnEnable() {
  m_Seconds = 0.f;
  Pose();
}

void DragHint::Update() {
  m_Seconds = Repeat(m_Seconds + Time::UnscaledDelta(), kPeriod);
  Pose();
}

Vec2 DragHint::Destination() const {
  const Ref<SceneObject> target = goal ? goal() : nullptr;
  return target ? target->Position2D() + goalOffset : hand->Parent()->ToWorld(travel);
}

Rect DragHint::Path() const {
  const SceneObject& space = *hand->Parent();
  const Vec2 halfWidth(glm::length(space.WorldMatrix().Vector(Vec2(0.f, trail->Size().y / 2.f))));
  const Rect way = Union(Rect{space.ToWorld(Vec2(0.f)), space.ToWorld(Vec2(0.f))}, Destination());
  return {way.min - halfWidth, way.max + halfWidth};
}

void DragHint::Pose() {
  const Vec2 whole = hand->Parent()->ToLocal(Destination());
  const Vec2 pulled = whole * Eased(Ease::InOutSine, InverseLerp(kPressed, kPulled, m_Seconds));
  const float leaving = InverseLerp(kLetGo, kGone, m_Seconds);

  group->SetAlpha(InverseLerp(0.f, kAppeared, m_Seconds) - leaving);
  hand->SetLocalPosition(pulled);
  hand->SetLocalScale(Lerp(kLiftedScale, 1.f, InverseLerp(kAppeared, kPressed, m_Seconds) - leaving));
  // The angle comes from the whole way, because the pulled part has no length, and so no
  // direction, before the press.
  trail->Object().SetLocalAngle(AngleOf(whole));
  trail->SetLength(kHorizontal, glm::length(pulled));
}

}  // namespace driftshot
