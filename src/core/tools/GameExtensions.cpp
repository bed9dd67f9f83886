/*
 * Turns layout presets into anchors and pivots. Stretch presets have a table; the others share a
 * grid of nine points, and a value outside both leaves the anchors or the pivot as they were.
 */
#include "core/tools/GameExtensions.hpp"

#include <optional>
#include "core/tools/GetCalc.hpp"

namespace driftshot::GameExtensions {

namespace {

/// The nine points that both kinds of preset begin with, row by row from the upper left.
std::optional<Vec2> GridPoint(int index) {
  constexpr int kSide = 3;
  if (index < 0 || index >= kSide * kSide) return std::nullopt;
  // Rows are flipped because y grows upward. Index 5 has column 2 and row 1, so (2, 1) is halved
  // to (1, 0.5), the middle of the right edge.
  return Vec2(index % kSide, kSide - 1 - index / kSide) * 0.5f;
}

std::optional<Rect> AnchorsOf(AnchorPresets preset) {
  switch (preset) {
    case AnchorPresets::VertStretchLeft: return Rect{{0.f, 0.f}, {0.f, 1.f}};
    case AnchorPresets::VertStretchRight: return Rect{{1.f, 0.f}, {1.f, 1.f}};
    case AnchorPresets::VertStretchCenter: return Rect{{0.5f, 0.f}, {0.5f, 1.f}};
    case AnchorPresets::HorStretchTop: return Rect{{0.f, 1.f}, {1.f, 1.f}};
    case AnchorPresets::HorStretchMiddle: return Rect{{0.f, 0.5f}, {1.f, 0.5f}};
    case AnchorPresets::HorStretchBottom: return Rect{{0.f, 0.f}, {1.f, 0.f}};
    case AnchorPresets::StretchAll: return Rect{{0.f, 0.f}, {1.f, 1.f}};
    default: break;
  }
  // Anchors count from TopLeft, while SetPivot passes its value as it is, so PivotPresets has to
  // start at zero.
  const auto point = GridPoint(static_cast<int>(preset) - static_cast<int>(AnchorPresets::TopLeft));
  return point ? std::optional(Rect{*point, *point}) : std::nullopt;
}

}  // namespace

void ResetTransform(SceneObject& object) { GetCalc::ResetSceneObject(object, Vec3(0.f), false); }

void SetAnchor(Rectangle& source, AnchorPresets allign, int offsetX, int offsetY) {
  source.SetAnchoredPosition(Vec2(offsetX, offsetY));
  if (const auto anchors = AnchorsOf(allign)) source.SetAnchors(anchors->min, anchors->max);
}

void SetPivot(Rectangle& source, PivotPresets preset) {
  if (const auto point = GridPoint(static_cast<int>(preset))) source.SetPivot(*point);
}

}  // namespace driftshot::GameExtensions
