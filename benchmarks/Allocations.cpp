// Counts the program's allocations by replacing the global operator new and delete.

#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
std::atomic<long> live = 0;
}  // namespace

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) {
    live.fetch_add(1, std::memory_order_relaxed);
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  if (memory) live.fetch_sub(1, std::memory_order_relaxed);
  std::free(memory);
}

void operator delete(void* memory, size_t) noexcept { operator delete(memory); }

namespace bench {

size_t AllocationsOfThisThread() { return allocations; }
long LiveAllocations() { return live.load(std::memory_order_relaxed); }

}  // namespace bench
