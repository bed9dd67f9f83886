/*
 * Spreads jobs over one thread for each core. The threads share a counter, and each takes the next
 * index from it until none is left.
 */
#include "bake/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace driftshot::bake {

void RunAll(std::span<const Job> jobs) {
  std::atomic<size_t> next = 0;
  std::mutex guard;
  // A set lists a message shared by several jobs once, and in an order that does not depend on
  // timing.
  std::set<std::string> faults;
  const auto work = [&] {
    for (size_t index = next++; index < jobs.size(); index = next++) {
      try {
        jobs[index]();
      } catch (const std::exception& fault) {
        const std::scoped_lock lock(guard);
        faults.insert(fault.what());
      }
    }
  };

  // `hardware_concurrency` gives 0 where the number of cores is unknown.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace driftshot::bake
