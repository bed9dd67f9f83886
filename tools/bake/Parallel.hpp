#pragma once

#include <functional>
#include <span>

namespace driftshot::bake {

using Job = std::function<void()>;

/// Runs the jobs on every core. A failed job does not stop the others: one exception at the end lists every fault.
void RunAll(std::span<const Job> jobs);

}  // namespace driftshot::bake
