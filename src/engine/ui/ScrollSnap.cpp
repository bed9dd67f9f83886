/*
 * Turns a scroll view's free movement into steps between pages. Page numbers count only the
 * children that IsPage accepts, and OffsetOfPage converts a number into a resting offset. Drags,
 * wheel notches and direct calls all end in TurnTo, which clamps the number, starts the glide and
 * records the page.
 */
#include "engine/ui/ScrollSnap.hpp"

#include "engine/scene/SceneObject.hpp"

namespace driftshot {
namespace {

/// A release turns to the page nearest to where the content would be after this long at its present speed.
constexpr float kFlingSeconds = 0.2f;

}  // namespace

ScrollSnap::ScrollSnap(const Settings& settings)
    : ScrollView({.axis = settings.axis, .content = settings.content, .inertia = false}),
      m_TurnSeconds(settings.turnSeconds) {}

int ScrollSnap::PageCount() const {
  int count = 0;
  for (int i = 0; i < Content().Object().ChildCount(); ++i) count += IsPage(*Content().Object().Child(i));
  return count;
}

// Hiding a child renumbers the pages after it.
bool ScrollSnap::IsPage(const SceneObject& child) const {
  return child.ActiveSelf() && (!child.IsDoomed() || Object().IsDoomed());
}

float ScrollSnap::OffsetOfPage(int page) const {
  for (int i = 0; i < Content().Object().ChildCount(); ++i) {
    const SceneObject& child = *Content().Object().Child(i);
    // The count falls only on real pages, since the test stops early at other children. A negative
    // page never reaches 0 and ends in the fallback below.
    if (!IsPage(child) || page-- != 0) continue;
    // This comes first because it settles the layout, on which the limits depend.
    const float centred = OffsetCentring(*child.Get<RectTransform>());
    // The base limits are named outright because this class's Limits() calls back into this method
    // and would recurse without end.
    return ScrollView::Limits().Clamp(centred);
  }
  return 0.f;
}

ScrollView::Range ScrollSnap::Limits() const {
  const float first = OffsetOfPage(0);
  const float last = OffsetOfPage(PageCount() - 1);
  return {std::min(first, last), std::max(first, last)};
}

void ScrollSnap::TurnTo(int page, float seconds) {
  // Without pages the upper bound is -1, and this order of min and max still gives 0.
  page = std::max(0, std::min(page, PageCount() - 1));
  GlideTo(OffsetOfPage(page), seconds);
  m_Page = page;
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // Read before the turn, as GlideTo clears the velocity. At offset 300 and speed 1000 the aim is
  // 500, so of pages at 0, 400 and 800 the second wins.
  const float aim = Offset() + Velocity() * kFlingSeconds;
  int nearest = 0;
  for (int page = 1; page < PageCount(); ++page) {
    if (std::abs(OffsetOfPage(page) - aim) < std::abs(OffsetOfPage(nearest) - aim)) nearest = page;
  }
  ChangePage(nearest);
}

void ScrollSnap::OnWheel(float notches) {
  // m_Page is already the target during a turn, so quick notches add up.
  if (!IsDragging()) notches > 0.f ? PreviousPage() : NextPage();
}

void ScrollSnap::OnStart() { JumpToPage(m_Page); }

}  // namespace driftshot
