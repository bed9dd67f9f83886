#include "engine/ui/ScrollView.hpp"

#include "engine/base/Services.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Ease.hpp"
#include "engine/timing/Time.hpp"
#include "engine/ui/UiSystem.hpp"

namespace driftshot {
namespace {

/// The share of its speed that a flung content still has after a second.
constexpr float kCoastingRetention = 0.1f;
/// In canvas units a second.
constexpr float kRestingSpeed = 8.f;
/// How fast the speed that is measured during a drag forgets the past, per second.
constexpr float kSpeedResponse = 20.f;
/// How hard the content resists being pulled past an end: at first it follows this share of the pull.
constexpr float kStretchGive = 0.55f;
/// The angular frequency of the critically damped spring that brings it back.
constexpr float kSpringRate = 16.f;
constexpr float kSpringRestDistance = 0.1f;
/// Less than this is rounding, and must not keep a resting content astir.
constexpr float kLeastTravel = 0.005f;
constexpr float kWheelStep = 140.f;
constexpr float kWheelSeconds = 0.2f;

/// How far the content follows a pull beyond its end: ever less, and never by a whole view.
float Stretched(float pull, float view) { return pull * kStretchGive * view / (std::abs(pull) * kStretchGive + view); }

float PullFor(float stretch, float view) {
  return stretch * view / (kStretchGive * std::max(view - std::abs(stretch), 1.f));
}

void SettleLayouts() { Service<UiSystem>().layouts.Flush(); }

}  // namespace

RectTransform& ScrollView::Content() const {
  return m_Settings.content ? *m_Settings.content : *Object().Child(0)->Get<RectTransform>();
}

float ScrollView::Along(Vec2 viewportPoint) const {
  const Rect view = Viewport().LocalRect();
  return ScrollAxis() == kHorizontal ? viewportPoint.x - view.min.x : view.max.y - viewportPoint.y;
}

float ScrollView::Offset() const {
  const Rect content = Content().LocalRect();
  return -Along(Vec2(Content().Object().LocalPosition()) + Vec2(content.min.x, content.max.y));
}

ScrollView::Range ScrollView::Limits() const {
  const float excess = Content().Size()[ScrollAxis()] - ViewLength();
  if (excess >= 0.f) return {0.f, excess};
  const float rest = excess * (ScrollAxis() == kHorizontal ? Content().Pivot().x : 1.f - Content().Pivot().y);
  return {rest, rest};
}

void ScrollView::SetOffset(float offset) {
  SettleLayouts();
  StopMovement();
  MoveTo(Limits().Clamp(offset));
  ReportChanges();
}

void ScrollView::GlideTo(float offset, float seconds) {
  if (seconds <= 0.f) return SetOffset(offset);
  SettleLayouts();
  m_Velocity = 0.f;
  m_Glide = {.from = Offset(), .to = Limits().Clamp(offset), .seconds = seconds};
}

void ScrollView::SetProgress(float progress) {
  SettleLayouts();
  const Range limits = Limits();
  SetOffset(Lerp(limits.min, limits.max, progress));
}

float ScrollView::OffsetCentring(const RectTransform& item) const {
  SettleLayouts();
  // Added up from local positions, which also works while a window is scaled to nothing.
  Vec2 middle = item.LocalRect().Centre();
  for (const SceneObject* object = &item.Object(); object != &Viewport().Object(); object = &*object->Parent()) {
    middle += Vec2(object->LocalPosition());
  }
  return Offset() + Along(middle) - ViewLength() * 0.5f;
}

void ScrollView::StopMovement() {
  m_Velocity = 0.f;
  m_Glide = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  m_Dragging = true;
  m_OffsetLastFrame = Offset();
  const float inside = Limits().Clamp(Offset());
  m_Grip = inside + PullFor(Offset() - inside, ViewLength()) + Along(Viewport().Object().ToLocal(event.worldPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_Dragging) return;
  const float wanted = m_Grip - Along(Viewport().Object().ToLocal(event.worldPosition));
  const float inside = Limits().Clamp(wanted);
  MoveTo(wanted != inside ? inside + Stretched(wanted - inside, ViewLength()) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent&) { m_Dragging = false; }

void ScrollView::OnWheel(float notches) {
  if (!m_Dragging) GlideTo((m_Glide.IsUnderWay() ? m_Glide.to : Offset()) - notches * kWheelStep, kWheelSeconds);
}

void ScrollView::OnDisable() {
  m_Dragging = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  SettleLayouts();
  const float seconds = Time::UnscaledDelta();
  // A cell that handed its drag over may be recycled, and so fall silent, before that drag ends.
  if (m_Dragging && !Input::PointerHeld()) OnEndDrag({});

  if (m_Dragging) {
    MeasureSpeed(seconds);
  } else if (m_Glide.IsUnderWay()) {
    m_Glide.elapsed += seconds;
    MoveTo(Lerp(m_Glide.from, m_Glide.to, Eased(Ease::OutCubic, Clamp01(m_Glide.elapsed / m_Glide.seconds))));
  } else {
    Coast(seconds);
  }
  ReportChanges();
}

void ScrollView::MeasureSpeed(float seconds) {
  const float travel = Offset() - std::exchange(m_OffsetLastFrame, Offset());
  if (seconds > 0.f) m_Velocity = Lerp(m_Velocity, travel / seconds, 1.f - std::exp(-kSpeedResponse * seconds));
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset();
  const Range limits = Limits();
  const float end = limits.Clamp(offset);
  if (!m_Settings.inertia && offset == end) m_Velocity = 0.f;
  const bool slow = std::abs(m_Velocity) < kRestingSpeed;

  if (slow && std::abs(offset - end) < kSpringRestDistance) {
    m_Velocity = 0.f;
    MoveTo(end);
  } else if (offset != end) {
    const float decay = std::exp(-kSpringRate * seconds);
    const float push = (m_Velocity + kSpringRate * (offset - end)) * seconds;
    m_Velocity = (m_Velocity - kSpringRate * push) * decay;
    MoveTo(end + (offset - end + push) * decay);
  } else {
    m_Velocity *= std::pow(kCoastingRetention, seconds);
    MoveTo(offset + m_Velocity * seconds);
  }
}

void ScrollView::MoveTo(float offset) {
  const float travel = offset - Offset();
  if (std::abs(travel) < kLeastTravel) return;
  Content().SetAnchoredPosition(Content().AnchoredPosition() +
                                (ScrollAxis() == kHorizontal ? Vec2(-travel, 0.f) : Vec2(0.f, travel)));
}

void ScrollView::ReportChanges() {
  const bool moved = std::exchange(m_ReportedOffset, Offset()) != Offset();
  const bool resized = std::exchange(m_ReportedViewLength, ViewLength()) != ViewLength();
  if (moved || resized) OnViewChanged();
}

}  // namespace driftshot
