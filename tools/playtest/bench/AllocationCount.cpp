#include <cstdlib>
#include <new>

#include "playtest/bench/Benchmark.hpp"

namespace {

thread_local std::size_t g_Allocations = 0;

}  // namespace

std::size_t driftshot::AllocationCount() { return g_Allocations; }

// The address sanitizer needs its own operators, to pair each release with its allocation.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  ++g_Allocations;
  void* memory = std::malloc(size > 0 ? size : 1);
  return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif
