/*
 * Computes preferred lengths and rebuilds the parts of the interface whose layout has changed.
 * MarkLayoutDirty climbs to the topmost parent affected and queues it; LayoutQueue::Flush rebuilds
 * what is queued until nothing is left. While the queue is busy, further marks are ignored,
 * because the running pass sets sizes itself.
 */
#include "engine/ui/Layout.hpp"

#include "engine/base/Services.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/LayoutGroups.hpp"
#include "engine/ui/UiSystem.hpp"

namespace driftshot {
namespace {

bool Arranges(const SceneObject& object) { return object.Get<LayoutGroup>() || object.Get<SizeFitter>(); }

// Works from the top down: a rectangle gets its own length first, its group then places the
// children within it, and only then do the children arrange theirs.
void Arrange(RectTransform& rectangle, Axis axis) {
  const SceneObject& object = rectangle.Object();
  if (const auto fitter = object.Get<SizeFitter>(); fitter && fitter->Fits(axis)) {
    rectangle.SetLength(axis, PreferredLength(rectangle, axis));
  }
  if (const auto group = object.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange(axis);

  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    if (!child.ActiveSelf()) continue;
    if (const auto childRectangle = child.Get<RectTransform>()) Arrange(*childRectangle, axis);
  }
}

float NaturalLength(const RectTransform& rectangle, Axis axis) {
  std::optional<float> length;
  // With several measurable components the last one visited counts; with none the present size
  // stands.
  rectangle.Object().ForEach<Measurable>([&](const Measurable& content) { length = content.ContentLength(axis); });
  return length.value_or(rectangle.Size()[axis]);
}

}  // namespace

void RebuildLayout(RectTransform& root) {
  LayoutQueue& queue = Service<UiSystem>().layouts;
  // The former value is put back afterwards, so a rebuild inside another does not clear the flag
  // too early.
  const bool wasBusy = std::exchange(queue.busy, true);
  const Vec2 sizeBefore = root.Size();
  // Width comes first because heights can depend on it: a label wraps its text to the rectangle's
  // width.
  Arrange(root, kHorizontal);
  Arrange(root, kVertical);
  queue.busy = wasBusy;
  // Must follow the reset of busy, or the mark would be lost. It lets groups above react to the
  // new size.
  if (root.Size() != sizeBefore) MarkLayoutDirty(root);
}

void MarkLayoutDirty(RectTransform& changed) {
  if (!changed.Object().IsActive()) return;
  LayoutQueue& queue = Service<UiSystem>().layouts;
  if (queue.busy) return;

  // A change travels up for as long as each parent's group goes by its children.
  Ref<RectTransform> root = changed;
  while (root->ParentRect() && root->ParentRect()->Object().Get<LayoutGroup>()) root = root->ParentRect();
  // Roots with neither group nor fitter have nothing to arrange, and a listed root is not added
  // twice.
  if (Arranges(root->Object()) && std::ranges::find(queue.roots, root) == queue.roots.end())
    queue.roots.push_back(root);
}

void LayoutQueue::Flush() {
  if (busy) return;
  while (!roots.empty()) {
    // It stays listed meanwhile, so that it cannot queue itself again.
    const Ref<RectTransform> root = roots.back();
    // Rebuilding may append further roots and move the vector's storage, so the entry is
    // remembered by index, not by iterator. Roots that are gone or inactive are dropped without a
    // rebuild.
    const auto index = std::ssize(roots) - 1;
    if (root && root->Object().IsActive()) RebuildLayout(*root);
    roots.erase(roots.begin() + index);
  }
}

float PreferredLength(const RectTransform& rectangle, Axis axis) {
  const auto element = rectangle.Object().Get<LayoutElement>();
  if (!element || !element->Enabled()) return NaturalLength(rectangle, axis);

  const LayoutElement::Settings& wishes = element->Values();
  const std::optional<float> given = axis == kHorizontal ? wishes.preferredWidth : wishes.preferredHeight;
  float length = given ? *given : NaturalLength(rectangle, axis);
  if (axis == kHorizontal && wishes.maxWidth) length = std::min(length, *wishes.maxWidth);
  // The minimum is applied last and wins: preferred 500, maximum 300 and minimum 350 give 350.
  // Only widths have a maximum.
  return std::max(length, wishes.minSize[axis]);
}

void LayoutElement::SetPreferredWidth(float width) {
  m_Settings.preferredWidth = width;
  MarkLayoutDirty(Rectangle());
}

void LayoutElement::SetPreferredHeight(float height) {
  m_Settings.preferredHeight = height;
  MarkLayoutDirty(Rectangle());
}

}  // namespace driftshot
