#pragma once

#include <cstdint>

#include "engine/base/Math.hpp"

namespace driftshot {

/// A small generator (PCG32) that gives the same numbers for a seed on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0);

  std::uint32_t Next();

  /// From `min` up to but not including `max`; equal bounds give that bound.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();

  /// Where its numbers stand: two generators in one state give the same numbers from there on.
  std::uint64_t State() const { return m_State; }

 private:
  std::uint64_t m_State;
};

/// The game's shared generator. Unless it is seeded, every run differs.
namespace Random {

void Seed(std::uint64_t seed);

int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();

/// An index into a list of that size.
inline int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }

/// Where the shared numbers stand, for a test that compares two runs.
std::uint64_t State();

/// A generator with a seed of its own. Making one does not disturb the shared generator.
RandomGenerator NewGenerator();

}  // namespace Random
}  // namespace driftshot
