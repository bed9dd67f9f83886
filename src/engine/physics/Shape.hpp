#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.hpp"

namespace driftshot {

/// A convex outline, grown by a radius. One corner makes a point or a circle, two a capsule, more a polygon.
struct Shape {
  static constexpr int kMostCorners = 8;

  static Shape Point(Vec2 point) { return Circle(point, 0.f); }
  static Shape Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
  static Shape Capsule(Vec2 from, Vec2 to, float radius) { return {{from, to}, 2, radius}; }
  static Shape Box(Vec2 centre, Vec2 size, float angle = 0.f);
  /// The corners may go round either way.
  static Shape Polygon(std::span<const Vec2> corners);

  /// Maps the corners, and leaves the radius alone.
  Shape Mapped(const Affine& map) const;

  Rect Bounds() const;
  bool Overlaps(const Shape& other) const;
  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;

  struct Touch {
    float distance;
    Vec2 normal;
  };

  /// Where a circle moving along a unit direction first touches the shape. One that starts in it touches at once.
  std::optional<Touch> Sweep(Vec2 origin, float circleRadius, Vec2 direction, float length) const;

  /// Anticlockwise.
  std::array<Vec2, kMostCorners> corners{};
  int count = 0;
  float radius = 0.f;
};

}  // namespace driftshot
