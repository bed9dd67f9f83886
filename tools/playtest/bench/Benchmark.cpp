/*
 * Keeps the registered benchmarks, runs those that a command selects and prints their figures.
 * Cases register while the program starts and run in the order of their names, each with the same
 * random seed and the engine shut down after it. The name of the running case goes in front of
 * each reported figure.
 */
#include "playtest/bench/Benchmark.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

#include <fmt/core.h>
#include <sys/resource.h>

#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "playtest/Registry.hpp"
#include "playtest/bench/Budgets.hpp"

namespace driftshot {
namespace {

constexpr int kRunsPerWarmUpRun = 10;

std::string g_Prefix;

std::map<std::string_view, std::function<void()>>& Cases() {
  // A local static exists from its first use, so benchmarks in other files can register before
  // this file's own globals are ready.
  static std::map<std::string_view, std::function<void()>> cases;
  return cases;
}

double MillisecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void RunCasesStartingWith(std::string_view start) {
  for (const auto& [name, run] : Cases()) {
    if (!name.starts_with(start)) continue;
    g_Prefix = fmt::format("{}.", name);
    Random::Seed(1);
    Contain({}, run);
    ShutDownEngine();
  }
  // The prefix is empty until a case matches, so it also tells that none did.
  if (g_Prefix.empty()) throw PlaytestFailure(fmt::format("no benchmark starts with {}", start));
}

const Subcommand kBench("bench [CASE | all]", "measures the game against its budgets, or runs the cases that start so",
                        [](const PlaytestOptions&, const Arguments& arguments) {
                          if (arguments.Count() == 0) {
                            ReportBudgets();
                          } else {
                            // Every name starts with the empty string, so it selects all cases.
                            RunCasesStartingWith(arguments.Text(0) == "all" ? "" : arguments.Text(0));
                          }
                          return EXIT_SUCCESS;
                        });

}  // namespace

// The map holds only a view of the name, which must outlive it. A second case with the same name
// is ignored.
Benchmark::Benchmark(std::string_view name, std::function<void()> run) { Cases().emplace(name, std::move(run)); }

Cost Measure(int runs, const std::function<void()>& work) {
  // Runs once more than a tenth of the count, so 100 runs get 11 to warm up and 5 runs still get
  // one.
  for (int i = 0; i <= runs / kRunsPerWarmUpRun; ++i) work();

  // Allocated before the count is read, so that the list itself is not charged to the work.
  std::vector<double> times(runs);
  const std::size_t allocationsBefore = AllocationCount();
  for (double& time : times) {
    const double start = RealMilliseconds();
    work();
    time = RealMilliseconds() - start;
  }
  std::ranges::sort(times);
  // The median withstands a few slow runs; an even count takes the upper of the middle two. The
  // allocations are a mean on this thread, so 250 over 100 runs give 2.5. At least one run is
  // needed.
  return {times[runs / 2], static_cast<double>(AllocationCount() - allocationsBefore) / runs};
}

void Report(std::string_view name, double value) {
  fmt::print("{}{}={:.4g}\n", g_Prefix, name, value);
  std::fflush(stdout);
}

void Report(std::string_view name, const Cost& cost) {
  Report(fmt::format("{}_ms", name), cost.milliseconds);
  Report(fmt::format("{}_allocations", name), cost.allocations);
}

// Counts this thread's work alone, so time spent asleep adds nothing. The next function adds up
// user and system time over all threads.
double ProcessorMilliseconds() { return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

double RealMilliseconds() { return MillisecondsOn(CLOCK_MONOTONIC); }

}  // namespace driftshot
