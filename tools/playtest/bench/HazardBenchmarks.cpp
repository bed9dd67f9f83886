/*
 * Times the search for a throw's power at 65 degrees, against one target 11 units along, then
 * against two, 60 units along and 11 behind.
 */
#include "battle/hazards/ThrowSearch.hpp"
#include "playtest/bench/Benchmark.hpp"

namespace driftshot {
namespace {

const Benchmark kThrowSearch("throw_search", [] {
  const auto search = [](std::initializer_list<ThrowTarget> targets) {
    return Measure(200, [&] { FindThrowPower({0.f, -0.3f}, DirectionAt(65.f), targets); });
  };
  Report("hit", search({{{11.f, 1.f}, 0.15f}}));
  Report("all_powers", search({{{60.f, 1.f}, 0.15f}, {{-11.f, 1.f}, 0.3f}}));
});

}  // namespace

}  // namespace driftshot
