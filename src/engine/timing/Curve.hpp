#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Math.hpp"

namespace driftshot {

/// A value over time, drawn through keys. It holds its first and last value beyond its ends; without keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0.f;
    float value = 0.f;
    float slopeIn = 0.f;
    float slopeOut = 0.f;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

  static Curve Constant(float value) { return Curve(std::vector<Key>{{0.f, value}}); }
  /// Straight lines through {time, value} points. Two points at one time make a jump.
  static Curve Linear(std::initializer_list<Vec2> points);
  /// A flowing line through {time, value} points that is level at its ends and never overshoots a point.
  static Curve Smooth(std::initializer_list<Vec2> points);

  float Evaluate(float time) const;

  const std::vector<Key>& Keys() const { return m_Keys; }

 private:
  std::vector<Key> m_Keys;
};

}  // namespace driftshot
