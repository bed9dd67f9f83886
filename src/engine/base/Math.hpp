#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

namespace driftshot {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The value a share `t` of the way from `from` to `to`, going on past either end.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The value a share `t` of the way from `from` to `to`, stopping at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` towards `to`, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0 up to `length`, also from below.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// Runs from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2.f * length) - length); }

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180.f, 360.f) - 180.f; }

/// Steps towards `target` by at most `step`, without passing it.
template <class T>
T MoveTowards(const T& current, const T& target, float step) {
  const float distance = glm::distance(current, target);
  return distance <= step || distance == 0.f ? target : current + (target - current) * (step / distance);
}

/// The vector at length 1, or zero for one too short to have a direction.
template <class V>
V Normalized(const V& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0.f);
}

/// The unit vector at an angle in degrees, anticlockwise from the x axis.
inline Vec2 DirectionAt(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

/// The angle of a vector in degrees, from -180 to 180.
inline float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * kRadToDeg; }

/// Turns a vector anticlockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
  const Vec2 axis = DirectionAt(degrees);
  return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

/// Rounds to the nearest whole number; halves go to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

/// An upright rectangle, with y pointing up.
struct Rect {
  Vec2 min{0.f};
  Vec2 max{0.f};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// What two rectangles share, which may have no area.
inline Rect Intersection(const Rect& one, const Rect& other) {
  const Vec2 min = glm::max(one.min, other.min);
  return {min, glm::max(min, glm::min(one.max, other.max))};
}

/// The smallest upright rectangle around both.
inline Rect Union(const Rect& one, const Rect& other) {
  return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// The smallest upright rectangle around a rectangle and a point.
inline Rect Union(const Rect& rect, Vec2 point) { return {glm::min(rect.min, point), glm::max(rect.max, point)}; }

/// Whether all of `inner` lies within `outer`, edges included.
inline bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Maps one plane onto another: where the two unit axes and the origin end up.
struct Affine {
  Vec2 x{1.f, 0.f};
  Vec2 y{0.f, 1.f};
  Vec2 origin{0.f};

  Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// The way back. A map that flattens the plane has none, and sends everything to zero.
  Affine Inverse() const {
    const float determinant = Determinant();
    const float scale = determinant == 0.f ? 0.f : 1.f / determinant;
    Affine inverse{Vec2(y.y, -x.y) * scale, Vec2(-y.x, x.x) * scale};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// The map that applies `inner` first.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
  bool operator==(const Affine&) const = default;
};

}  // namespace driftshot
