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

/// The middle of the right raft's deck. The left one's is its mirror image.
inline constexpr Vec2 kRightDeck{11.f, -0.45f};
/// The height at which things splash.
inline constexpr float kSeaLevel = -0.9f;
/// A shot is lost beyond this far to either side, or this deep. There is no ceiling.
inline constexpr float kWorldHalfWidth = 27.f;
inline constexpr float kWorldFloor = -8.f;

}  // namespace driftshot
