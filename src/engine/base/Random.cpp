/*
 * Produces PCG32 numbers and shapes them into ranges, fractions and points. Each call of `Next`
 * moves a 64-bit state on by one step, so results depend on the order of calls. The functions of
 * `Random` share one generator, and a second one supplies only seeds.
 */
#include "engine/base/Random.hpp"

#include <bit>
#include <random>

#include "engine/base/Services.hpp"

namespace driftshot {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005u;
constexpr std::uint64_t kIncrement = 1442695040888963407u;

struct Generators {
  RandomGenerator shared{std::random_device()()};
  RandomGenerator seeds{std::random_device()()};
};

RandomGenerator& Shared() { return Service<Generators>().shared; }

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : m_State(seed + kIncrement) { Next(); }

std::uint32_t RandomGenerator::Next() {
  const std::uint64_t state = std::exchange(m_State, m_State * kMultiplier + kIncrement);
  const auto mixed = static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27);
  return std::rotr(mixed, static_cast<int>(state >> 59));
}

int RandomGenerator::Range(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  // Scales 32 random bits to the span: for `Range(0, 6)`, a draw of 0x80000000 gives 3. Reversed
  // bounds count down, so `Range(5, 2)` gives 5, 4 or 3.
  const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

float RandomGenerator::Value() {
  constexpr float kLargest24Bits = 0xffffff;
  return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

Vec2 RandomGenerator::InsideUnitCircle() {
  // The root spreads points evenly over the area; a plain radius would crowd them at the centre.
  const float radius = std::sqrt(Value());
  return DirectionAt(Range(0.f, 360.f)) * radius;
}

// The complement starts the seed generator in a different state from the shared one.
void Random::Seed(std::uint64_t seed) { Service<Generators>() = {RandomGenerator(seed), RandomGenerator(~seed)}; }

int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::Value() { return Shared().Value(); }
Vec2 Random::InsideUnitCircle() { return Shared().InsideUnitCircle(); }

std::uint64_t Random::State() { return Shared().State(); }

RandomGenerator Random::NewGenerator() { return RandomGenerator(Service<Generators>().seeds.Next()); }

}  // namespace driftshot
