/*
 * Builds convex outlines and answers overlap, closest-point and sweep questions about them. Each
 * calculation works on the bare corners, the core, and accounts for the radius separately, so
 * points, circles, capsules and polygons share one path. Inside tests and outward normals rely on
 * anticlockwise corners; Box, Polygon and Mapped keep that order, and code that fills in corners
 * directly must do so too.
 */
#include "engine/physics/Shape.hpp"

#include <stdexcept>

namespace driftshot {
namespace {

// Positive when b lies anticlockwise of a: (1, 0) with (0, 1) gives 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A single corner has no edges. Two corners have two, there and back, so a sweep finds a side
// facing it from either direction.
int EdgeCount(const Shape& shape) { return shape.count > 1 ? shape.count : 0; }
Vec2 EdgeEnd(const Shape& shape, int edge) { return shape.corners[(edge + 1) % shape.count]; }

// Positive for anticlockwise corners, negative for clockwise ones; the square (0, 0), (1, 0), (1,
// 1), (0, 1) gives 2.
float TwiceTheArea(const Shape& shape) {
  float sum = 0.f;
  for (int i = 0; i < shape.count; ++i) {
    sum += Cross(shape.corners[i] - shape.corners[0], EdgeEnd(shape, i) - shape.corners[0]);
  }
  return sum;
}

Shape Anticlockwise(Shape shape) {
  if (TwiceTheArea(shape) < 0.f) std::reverse(shape.corners.begin(), shape.corners.begin() + shape.count);
  return shape;
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const float lengthSquared = glm::dot(to - from, to - from);
  // Two equal corners make a side without length, which would otherwise divide by zero.
  return lengthSquared == 0.f ? from : Lerp(from, to, glm::dot(point - from, to - from) / lengthSquared);
}

/// The closest point of the outline before it is grown by the radius.
Vec2 ClosestOnCore(const Shape& shape, Vec2 point) {
  Vec2 closest = shape.corners[0];
  // Points, capsules and polygons flattened to a line have no inside; without the area test,
  // points in line with a flat polygon would count as inside it.
  bool inside = shape.count > 2 && TwiceTheArea(shape) > 0.f;
  for (int i = 0; i < EdgeCount(shape); ++i) {
    const Vec2 from = shape.corners[i];
    const Vec2 to = EdgeEnd(shape, i);
    // Inside means on or to the left of each side, which holds only for anticlockwise corners.
    inside = inside && Cross(to - from, point - from) >= 0.f;
    const Vec2 candidate = ClosestOnSegment(from, to, point);
    if (glm::distance(candidate, point) < glm::distance(closest, point)) closest = candidate;
  }
  return inside ? point : closest;
}

bool AnyCornerWithin(const Shape& corners, const Shape& core, float reach) {
  return std::ranges::any_of(std::span(corners.corners.data(), corners.count),
                             [&](Vec2 corner) { return glm::distance(corner, ClosestOnCore(core, corner)) <= reach; });
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Each segment's ends must lie strictly on opposite sides of the other. Segments that merely
  // touch or run in line give 0 and are left to the corner test in Overlaps.
  return Cross(b - a, c - a) * Cross(b - a, d - a) < 0.f && Cross(d - c, a - c) * Cross(d - c, b - c) < 0.f;
}

}  // namespace

Shape Shape::Box(Vec2 centre, Vec2 size, float angle) {
  const Vec2 axis = DirectionAt(angle);
  // Without the absolute values, one negative size would turn the corners clockwise.
  const Vec2 right = axis * std::abs(size.x) * 0.5f;
  const Vec2 up = Vec2(-axis.y, axis.x) * std::abs(size.y) * 0.5f;
  return {{centre - right - up, centre + right - up, centre + right + up, centre - right + up}, 4};
}

Shape Shape::Polygon(std::span<const Vec2> corners) {
  if (corners.size() < 3 || corners.size() > kMostCorners) throw std::length_error("a polygon has 3 to 8 corners");
  Shape shape{.count = static_cast<int>(corners.size())};
  std::ranges::copy(corners, shape.corners.begin());
  return Anticlockwise(shape);
}

Shape Shape::Mapped(const Affine& map) const {
  Shape mapped = *this;
  const bool mirrors = map.Determinant() < 0.f;
  // A mirroring map reverses the turning direction, so the corners are stored backwards: of four,
  // corner 0 goes to place 3.
  for (int i = 0; i < count; ++i) mapped.corners[mirrors ? count - 1 - i : i] = map.Point(corners[i]);
  return mapped;
}

Rect Shape::Bounds() const {
  Rect bounds{corners[0], corners[0]};
  for (int i = 1; i < count; ++i) bounds = Union(bounds, corners[i]);
  return {bounds.min - radius, bounds.max + radius};
}

bool Shape::Overlaps(const Shape& other) const {
  // Two convex outlines either cross, or are nearest at a corner of one of them.
  const float reach = radius + other.radius;
  if (AnyCornerWithin(*this, other, reach) || AnyCornerWithin(other, *this, reach)) return true;
  for (int i = 0; i < EdgeCount(*this); ++i) {
    for (int j = 0; j < EdgeCount(other); ++j) {
      if (SegmentsCross(corners[i], EdgeEnd(*this, i), other.corners[j], EdgeEnd(other, j))) return true;
    }
  }
  return false;
}

Vec2 Shape::ClosestPoint(Vec2 point) const { return MoveTowards(ClosestOnCore(*this, point), point, radius); }

std::optional<Shape::Touch> Shape::Sweep(Vec2 origin, float circleRadius, Vec2 direction, float length) const {
  const float reach = radius + circleRadius;
  // A circle that starts in touch has no side to take a normal from, so it gets the reverse of its
  // direction.
  if (glm::distance(origin, ClosestOnCore(*this, origin)) <= reach) return Touch{0.f, -direction};

  // The circle's centre meets the outline grown by both radii: straight sides, with an arc round each corner.
  std::optional<Touch> first;
  const auto consider = [&](float distance, Vec2 normal) {
    // A touch exactly at the full length counts, and one behind the start does not.
    if (distance >= 0.f && distance <= (first ? first->distance : length)) first = Touch{distance, normal};
  };
  for (int i = 0; i < EdgeCount(*this); ++i) {
    const Vec2 side = EdgeEnd(*this, i) - corners[i];
    // To the right of an anticlockwise side is outside: the bottom side (1, 0) gives (0, -1).
    const Vec2 normal = Normalized(Vec2(side.y, -side.x));
    const float approach = glm::dot(direction, normal);
    // Sides that face away or run parallel cannot be entered, and skipping them also avoids
    // dividing by zero.
    if (approach >= 0.f) continue;
    const Vec2 toSide = corners[i] + normal * reach - origin;
    // Moving along (1, 0) from the origin with reach 1 towards a side at x = 5 gives -4 / -1, a
    // distance of 4.
    const float distance = glm::dot(toSide, normal) / approach;
    const float along = glm::dot(direction * distance - toSide, side);
    // The position along the side is still scaled by the side's length, hence the squared length
    // as its limit.
    if (along >= 0.f && along <= glm::dot(side, side)) consider(distance, normal);
  }
  // With no reach there are no arcs, and the normal below would come from a zero vector.
  for (int i = 0; reach > 0.f && i < count; ++i) {
    const Vec2 toCorner = corners[i] - origin;
    const float miss = Cross(direction, toCorner);
    if (std::abs(miss) > reach) continue;
    // The direction has length 1, so Pythagoras applies: reach 5, miss 3 and a corner 10 ahead
    // give 10 - 4 = 6.
    const float distance = glm::dot(toCorner, direction) - std::sqrt(reach * reach - miss * miss);
    consider(distance, Normalized(direction * distance - toCorner));
  }
  return first;
}

}  // namespace driftshot
