/*
 * Splits a requested playing time into runs of up to ten minutes, each with its own Playtester,
 * Monkey and seed, and counts the runs that threw or got stuck. A run with trouble is reported at
 * once, and the next still starts.
 */
#include <fmt/core.h>

#include "playtest/Registry.hpp"
#include "playtest/monkey/Monkey.hpp"

namespace driftshot {
namespace {

/// A long run is many short ones, each of which can be repeated from its seed alone.
constexpr int kMinutesForEachSeed = 10;

struct Totals {
  int errors = 0;
  int stuck = 0;
};

void RunOne(const PlaytestOptions& options, int minutes, Totals& totals) {
  Playtester tester(options);
  Monkey monkey(tester, ~options.seed);
  std::string trouble;
  try {
    if (options.seed % 2 == 0) monkey.BecomeVeteran();
    while (tester.SecondsPlayed() < minutes * 60.0 && !monkey.IsStuck()) monkey.Act();
    // The loop ends on either condition, so running out of time without being stuck is the success
    // case.
    if (!monkey.IsStuck()) return;
    trouble = "stuck";
    ++totals.stuck;
  } catch (const std::exception& failure) {
    trouble = failure.what();
    ++totals.errors;
  }
  fmt::print("seed={} after {:.0f} s: {}\n  {}\n", options.seed, tester.SecondsPlayed(), trouble, monkey.Situation());
  std::fflush(stdout);
}

int RunMonkey(const PlaytestOptions& first, const Arguments& arguments) {
  const int minutes = arguments.Integer(0);
  Totals totals;
  PlaytestOptions options = first;
  // 25 minutes from seed 4 become 10, 10 and 5 minutes on seeds 4, 5 and 6.
  for (int left = minutes; left > 0; left -= kMinutesForEachSeed, ++options.seed) {
    RunOne(options, std::min(left, kMinutesForEachSeed), totals);
  }
  fmt::print("minutes={} errors={} stuck={}\n", minutes, totals.errors, totals.stuck);
  return totals.errors + totals.stuck > 0;
}

const Subcommand kMonkey("monkey MINUTES",
                         "plays at random, ten minutes a seed: odd seeds as a new player, even as a veteran",
                         RunMonkey);

}  // namespace
}  // namespace driftshot
