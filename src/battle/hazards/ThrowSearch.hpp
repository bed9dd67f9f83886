#pragma once

#include <array>
#include <span>

#include "engine/base/Math.hpp"

namespace driftshot {

/// A throw's flight, at even steps of time.
using ThrowPath = std::array<Vec2, 15>;

struct ThrowTarget {
  Vec2 centre{0.f};
  float radius = 0.f;
};

/// `direction` has length 1.
ThrowPath SampleThrow(Vec2 start, Vec2 direction, float power);
/// The least power at which a throw touches any of the targets. If none does, the one that comes closest.
float FindThrowPower(Vec2 start, Vec2 direction, std::span<const ThrowTarget> targets);

}  // namespace driftshot
