#pragma once

#include <algorithm>
#include <cstdint>

// Every count that is saved stops at the limit that its loader accepts, so that the game never writes what the next
// start would take for damage, and no counter ever wraps.
namespace driftshot {

/// The largest count that a loader takes for sound. No honest save comes near it, and a sum of two cannot overflow.
inline constexpr int kLargestCount = 1'000'000'000;

/// A count after `amount` more, or fewer: it stops at 0 and at the largest count.
constexpr int AddToCount(int count, int amount) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, kLargestCount));
}

/// A score, which unlike a count may be negative, stops at the largest count either way.
constexpr int AddToScore(int score, int amount) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{score} + amount, -kLargestCount, kLargestCount));
}

/// Progress towards a target, such as a mission's, which is counted in fractions.
constexpr float AddToProgress(float progress, float amount) {
  return std::clamp(progress + amount, 0.f, static_cast<float>(kLargestCount));
}

}  // namespace driftshot
