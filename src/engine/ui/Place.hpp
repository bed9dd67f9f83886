#pragma once

#include "engine/base/Math.hpp"

namespace driftshot {

/// Where a rectangle sits in its parent. Templates write one with the words below: `Top(0, -40).Size(600, 90)`.
/// Lengths are canvas units, x to the right and y up; anchors and pivot are shares, from the lower left.
struct Place {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 position{0.f};
  /// Added to the span between the anchors: where they coincide, simply the size.
  Vec2 sizeDelta{100.f};

  Place Size(Vec2 size) const { return {anchorMin, anchorMax, pivot, position, size}; }
  Place Size(float width, float height) const { return Size({width, height}); }
  Place Size(float side) const { return Size(side, side); }
  Place Shifted(float x, float y) const { return {anchorMin, anchorMax, pivot, position + Vec2(x, y), sizeDelta}; }

  /// Moves the pivot and leaves the rectangle where it is, so it comes after `Size`.
  /// `TopRight(-20, -20).Size(110).Pivot(0.5f, 0.5f)` sits in the corner and scales about its middle.
  Place Pivot(float x, float y) const {
    return {anchorMin, anchorMax, {x, y}, position + (Vec2(x, y) - pivot) * sizeDelta, sizeDelta};
  }

  bool operator==(const Place&) const = default;
};

/// Puts a point of the rectangle, which becomes its pivot, at an offset from the same point of the parent.
inline Place Pinned(Vec2 point, float x = 0.f, float y = 0.f) { return {point, point, point, {x, y}}; }

inline Place Centre(float x = 0.f, float y = 0.f) { return Pinned({0.5f, 0.5f}, x, y); }
inline Place Top(float x = 0.f, float y = 0.f) { return Pinned({0.5f, 1.f}, x, y); }
inline Place Bottom(float x = 0.f, float y = 0.f) { return Pinned({0.5f, 0.f}, x, y); }
inline Place Left(float x = 0.f, float y = 0.f) { return Pinned({0.f, 0.5f}, x, y); }
inline Place Right(float x = 0.f, float y = 0.f) { return Pinned({1.f, 0.5f}, x, y); }
inline Place TopLeft(float x = 0.f, float y = 0.f) { return Pinned({0.f, 1.f}, x, y); }
inline Place TopRight(float x = 0.f, float y = 0.f) { return Pinned({1.f, 1.f}, x, y); }
inline Place BottomLeft(float x = 0.f, float y = 0.f) { return Pinned({0.f, 0.f}, x, y); }
inline Place BottomRight(float x = 0.f, float y = 0.f) { return Pinned({1.f, 0.f}, x, y); }

/// Puts the rectangle's middle at an offset from a point of the parent: a badge on a corner is `CentredOn({1, 1})`.
inline Place CentredOn(Vec2 point, float x = 0.f, float y = 0.f) { return {point, point, Vec2(0.5f), {x, y}}; }

/// Covers a share of the parent: the left half is `Span({0, 0}, {0.5f, 1})`.
inline Place Span(Vec2 min, Vec2 max) { return {min, max, Vec2(0.5f), Vec2(0.f), Vec2(0.f)}; }

/// Covers the parent but for the insets. Negative ones reach beyond it.
inline Place Stretch(float left, float top, float right, float bottom) {
  return Span(Vec2(0.f), Vec2(1.f)).Size(-left - right, -top - bottom).Shifted((left - right) / 2, (bottom - top) / 2);
}
inline Place Stretch(float sides, float topAndBottom) { return Stretch(sides, topAndBottom, sides, topAndBottom); }
inline Place Stretch(float inset = 0.f) { return Stretch(inset, inset); }

// Bands run along a whole edge of the parent, and stop `inset` short of both its ends.

inline Place TopBand(float height, float inset = 0.f) {
  return {{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, Vec2(0.f), {-2.f * inset, height}};
}
inline Place BottomBand(float height, float inset = 0.f) {
  return {{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, Vec2(0.f), {-2.f * inset, height}};
}
inline Place LeftBand(float width, float inset = 0.f) {
  return {{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, Vec2(0.f), {width, -2.f * inset}};
}
inline Place RightBand(float width, float inset = 0.f) {
  return {{1.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, Vec2(0.f), {width, -2.f * inset}};
}

}  // namespace driftshot
