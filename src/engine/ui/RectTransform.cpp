/*
 * Keeps a rectangle's place, its size and its object's local position in step. Most changes run
 * through `SetPlace`, which works out the size from the parent's area, moves the object and, if
 * the local rectangle changed, refits the children and marks the layout as dirty. Refitting calls
 * `SetPlace` on each child, so a change travels down the tree until a rectangle stays as it was.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Layout.hpp"

namespace driftshot {

// Takes the position from where the object is now, so passing the result back to `SetPlace` does
// not undo a direct move.
Place RectTransform::GetPlace() const {
  Place place = m_Place;
  place.position = AnchoredPosition();
  return place;
}

void RectTransform::SetPlace(const Place& place) {
  const Rect before = LocalRect();
  m_Place = place;
  m_AnchorPoint = AnchorPoint();
  // In a parent 400 wide, anchors at 0 and 1 with a `sizeDelta` of -40 give a width of 360.
  m_Size = ParentArea().Size() * (place.anchorMax - place.anchorMin) + place.sizeDelta;
  Object().SetLocalPosition(m_AnchorPoint + place.position);
  if (LocalRect() == before) return;
  RefitChildren();
  MarkLayoutDirty(*this);
}

Vec2 RectTransform::AnchoredPosition() const {
  // Unless the object itself was moved, give back exactly what was set, without rounding.
  const Vec2 local = Object().LocalPosition();
  return local == m_AnchorPoint + m_Place.position ? m_Place.position : local - m_AnchorPoint;
}

// An offset alone changes no size, so this neither refits children nor marks the layout.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  m_Place.position = position;
  Object().SetLocalPosition(m_AnchorPoint + position);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) { SetPlace(GetPlace().Size(sizeDelta)); }

// The offset stays the same, so the rectangle itself shifts, unlike with `Place::Pivot`.
void RectTransform::SetPivot(Vec2 pivot) {
  SetPlace({AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) { SetPlace({min, max, Pivot(), AnchoredPosition(), SizeDelta()}); }

void RectTransform::SetLength(Axis axis, float length) {
  Vec2 sizeDelta = SizeDelta();
  sizeDelta[axis] = length - ParentArea().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
  SetSizeDelta(sizeDelta);
}

Rect RectTransform::WorldBounds() const { return BoundsOf(Object().WorldMatrix(), LocalRect()); }

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
  // A matrix that is scaled to nothing cannot be inverted, so such a rectangle contains no point.
  return Object().WorldMatrix().Determinant() != 0.f && LocalRect().Contains(Object().ToLocal(point));
}

void RectTransform::OnAttached() {
  FindParent();
  // A position that the object was given beforehand counts as an offset.
  m_Place.position += Vec2(Object().LocalPosition());
  SetPlace(m_Place);
  // Children that had rectangles before this one was added now take it as their parent.
  for (int i = 0; i < Object().ChildCount(); ++i) {
    if (const auto child = Object().Child(i)->Get<RectTransform>()) child->OnParentChanged(false);
  }
}

void RectTransform::OnEnable() { MarkLayoutDirty(*this); }

void RectTransform::OnDisable() {
  // Marks the parent, since it is the group there that has to close the gap.
  if (m_Parent) MarkLayoutDirty(*m_Parent);
}

void RectTransform::OnCloned(const Component& original) {
  const auto& source = static_cast<const RectTransform&>(original);
  Place place = source.GetPlace();
  // A clone's root is put under another parent, where stretching would give it another size.
  if (!m_Parent) place = {Vec2(0.5f), Vec2(0.5f), place.pivot, place.position, source.Size()};
  SetPlace(place);
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
  Place place = GetPlace();
  FindParent();
  // The object has kept its pose, so offset and `sizeDelta` are worked out anew: a width of 200
  // stretched across a parent of 300 needs -100.
  if (keptWorldPose) {
    place.position = Vec2(Object().LocalPosition()) - AnchorPoint();
    place.sizeDelta = m_Size - ParentArea().Size() * (place.anchorMax - place.anchorMin);
  }
  SetPlace(place);
}

void RectTransform::OnChildrenChanged() { MarkLayoutDirty(*this); }

void RectTransform::FindParent() {
  const Ref<SceneObject> parent = Object().Parent();
  m_Parent = parent ? parent->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ParentArea() const { return m_Parent ? m_Parent->LocalRect() : Rect{}; }

Vec2 RectTransform::AnchorPoint() const {
  const Rect area = ParentArea();
  // The pivot picks the point between the anchors: anchors at 0.2 and 0.6 with a pivot of 0.5 give
  // 0.4 of the parent.
  return area.min + area.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void RectTransform::RefitChildren() const {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    // Setting the same place again works out the size from the parent's new area.
    if (const auto child = Object().Child(i)->Get<RectTransform>()) child->SetPlace(child->GetPlace());
  }
}

Ref<RectTransform> RequireRectangle(SceneObject& object) {
  const Ref<RectTransform> existing = object.Get<RectTransform>();
  return existing ? existing : object.Add<RectTransform>();
}

}  // namespace driftshot
