#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/Place.hpp"

namespace driftshot {

/// Also the index of that coordinate in a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// Gives an object a rectangle that is anchored in its parent's. The pivot is the object's origin, so moving the
/// object changes the anchored position and the other way round. Every reading is up to date at once.
class RectTransform final : public Component {
 public:
  using Settings = Place;

  RectTransform() = default;
  explicit RectTransform(const Place& place) : m_Place(place) {}

  Place GetPlace() const;
  void SetPlace(const Place& place);

  // Each setter keeps the other values, so new anchors or a new pivot move the rectangle.

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return m_Place.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Pivot() const { return m_Place.pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchorMin() const { return m_Place.anchorMin; }
  Vec2 AnchorMax() const { return m_Place.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, AnchorMax()); }
  void SetAnchorMax(Vec2 max) { SetAnchors(AnchorMin(), max); }

  /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }

  /// The real size, whatever the anchors.
  Vec2 Size() const { return m_Size; }
  void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - m_Size); }
  void SetLength(Axis axis, float length);

  /// The rectangle in the object's own space.
  Rect LocalRect() const { return {-Pivot() * m_Size, (1.f - Pivot()) * m_Size}; }
  /// The upright box round the corners.
  Rect WorldBounds() const;
  bool ContainsWorldPoint(Vec2 point) const;

  /// The parent object's rectangle, if it has one.
  Ref<RectTransform> ParentRect() const { return m_Parent; }

 private:
  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const Component& original) override;
  void OnParentChanged(bool keptWorldPose) override;
  void OnChildrenChanged() override;

  void FindParent();
  Rect ParentArea() const;
  Vec2 AnchorPoint() const;
  void RefitChildren() const;

  Place m_Place;
  Vec2 m_Size{0.f};
  /// The point of the parent that the anchored position was last measured from.
  Vec2 m_AnchorPoint{0.f};
  Ref<RectTransform> m_Parent;
};

/// An object's rectangle, which it is given if it has none.
Ref<RectTransform> RequireRectangle(SceneObject& object);

/// A kind of component that works on its object's rectangle.
template <class Base>
class WithRectangle : public Base {
 public:
  RectTransform& Rectangle() const { return *m_Rectangle; }

 protected:
  void OnAttached() override { m_Rectangle = RequireRectangle(this->Object()); }

 private:
  Ref<RectTransform> m_Rectangle;
};

using UiComponent = WithRectangle<Component>;

}  // namespace driftshot
