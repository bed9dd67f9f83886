#pragma once

#include <ranges>
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace driftshot::GameExtensions {

enum class AnchorPresets {
  None,
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  BottomStretch,
  VertStretchLeft,
  VertStretchRight,
  VertStretchCenter,
  HorStretchTop,
  HorStretchMiddle,
  HorStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

using Rectangle = driftshot::RectTransform;

/// For a text or a list.
bool IsNullOrEmpty(const std::ranges::sized_range auto& values) { return std::ranges::empty(values); }

/// Whether it was never set. One whose target has been destroyed is not null.
template <class T>
bool IsNull(const Ref<T>& reference) {
  return !reference && !reference.Expired();
}

inline Ref<Rectangle> RectTransform(const SceneObject& object) { return object.Get<Rectangle>(); }
inline bool IsRect(const SceneObject& object) { return static_cast<bool>(RectTransform(object)); }

/// To the world's origin, unturned and at scale 1.
void ResetTransform(SceneObject& object);
/// To the world's origin.
inline void ResetRectTransform(Rectangle& rectangle) { rectangle.Object().SetPosition(Vec3(0.f)); }

inline void CopySizeDelta(Rectangle& target, const Rectangle& source) { target.SetSizeDelta(source.SizeDelta()); }
inline void CopyAnchorMinMax(Rectangle& target, const Rectangle& source) {
  target.SetAnchors(source.AnchorMin(), source.AnchorMax());
}
inline void CopyAnchorPos(Rectangle& target, const Rectangle& source) {
  target.SetAnchoredPosition(source.AnchoredPosition());
}
inline void CopyPivot(Rectangle& target, const Rectangle& source) { target.SetPivot(source.Pivot()); }
inline void CopyPosition(Rectangle& target, const Rectangle& source) {
  target.Object().SetPosition(source.Object().Position());
}
inline void CopyRotation(Rectangle& target, const Rectangle& source) {
  target.Object().SetAngle(source.Object().Angle());
}
inline void CopyScale(Rectangle& target, const Rectangle& source) {
  target.Object().SetLocalScale(source.Object().LocalScale());
}

/// Anchors a rectangle at an offset from a preset. `None` and `BottomStretch` keep the anchors that it has.
void SetAnchor(Rectangle& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
void SetPivot(Rectangle& source, PivotPresets preset);

}  // namespace driftshot::GameExtensions
