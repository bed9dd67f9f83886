/*
 * Times named cases and prints their figures as lines of "case.name=value". Benchmark objects
 * enter their cases in a shared table, and main runs those that fit the prefix, one after another,
 * with the engine shut down after each. While a case runs, Report takes its name from
 * g_RunningCase. The exit status is 1 if errors were logged.
 */
#include "bench/Benchmark.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/FrameLoop.hpp"

namespace driftshot {
namespace {

constexpr int kRunsPerWarmUpRun = 10;

std::string_view g_RunningCase;

// Being local, the table exists as soon as the first Benchmark asks for it, whatever order static
// objects are constructed in. Its keys are views, so the names must outlive it.
std::map<std::string_view, std::function<void()>>& Cases() {
  static std::map<std::string_view, std::function<void()>> cases;
  return cases;
}

void RunCasesStartingWith(std::string_view prefix) {
  for (const auto& [name, run] : Cases()) {
    if (!name.starts_with(prefix)) continue;
    g_RunningCase = name;
    // Gives a case the same random numbers whichever cases ran before it.
    Random::Seed(1);
    Contain({}, run);
    ShutDownEngine();
  }
}

}  // namespace

Benchmark::Benchmark(std::string_view name, std::function<void()> run) { Cases().emplace(name, std::move(run)); }

// Returns the median time and the mean allocations per run; runs must be at least 1. Warm-up comes
// first and is not counted: 25 runs get 3 warm-ups, and fewer than 10 still get one.
Cost Measure(int runs, const std::function<void()>& work) {
  for (int i = 0; i <= runs / kRunsPerWarmUpRun; ++i) work();

  // Sized before the counter is read, so that this vector's own memory is not counted.
  std::vector<double> times(runs);
  const std::size_t allocationsBefore = AllocationCount();
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    work();
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(times);
  return {times[runs / 2], static_cast<double>(AllocationCount() - allocationsBefore) / runs};
}

void Report(std::string_view name, double value) { fmt::print("{}.{}={:.4g}\n", g_RunningCase, name, value); }

void Report(std::string_view name, const Cost& cost) {
  Report(fmt::format("{}_ms", name), cost.milliseconds);
  Report(fmt::format("{}_allocations", name), cost.allocations);
}

}  // namespace driftshot

/// `bench` runs every case, and `bench NAME` those whose names start so.
int main(int argumentCount, char** arguments) {
  driftshot::RunCasesStartingWith(argumentCount > 1 ? arguments[1] : "");
  return driftshot::Log::ErrorCount() == 0 ? 0 : 1;
}
