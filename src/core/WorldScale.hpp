#pragma once

#include "engine/base/Math.hpp"

// The world's measurements. Probes, impulses and camera sizes throughout the game are tuned to them.
namespace driftshot {

/// One cell of a hull's grid.
inline constexpr Vec2 kCellSize{1.1f, 0.9f};
/// How much wider a hull is than its columns.
inline constexpr float kHullOverhang = 0.4f;
/// From the deck to the keel.
inline constexpr float kHullDepth = 0.6f;

}  // namespace driftshot
