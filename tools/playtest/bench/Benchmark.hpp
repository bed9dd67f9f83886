#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace driftshot {

/// Adds a case to `playtest bench`, from any file of this folder. Each case runs on a fresh, seeded engine, and names
/// its figures after itself.
///
///     const Benchmark kRays("rays", [] { Report("cast", Measure(1000, CastOneRay)); });
class Benchmark {
 public:
  Benchmark(std::string_view name, std::function<void()> run);
};

/// What one run of some work costs once it has warmed up.
struct Cost {
  double milliseconds = 0.0;  ///< The median.
  double allocations = 0.0;   ///< The mean.
};

Cost Measure(int runs, const std::function<void()>& work);

/// Prints `case.name=value`.
void Report(std::string_view name, double value);
void Report(std::string_view name, const Cost& cost);

/// The time that this thread has spent running, to which other programs add nothing.
double ProcessorMilliseconds();

/// The time that every thread of this process has spent running, the graphics driver's among them.
double ProcessMilliseconds();

/// The time on the wall, from some fixed moment.
double RealMilliseconds();

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

}  // namespace driftshot
