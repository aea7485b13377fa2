#include "util/collections/LockedCollections.h"

#include <algorithm>
#include <atomic>

namespace util {
namespace {

/// How many collection locks one thread may hold at once.
constexpr int kMostHeldLocks = 32;

// The collection locks that this thread holds. Plain values, so that reaching them costs no set-up check.
thread_local const CollectionLock* heldLocks[kMostHeldLocks];
thread_local int heldCount = 0;

/// The reader counter of the calling thread: threads take them in turn as they first read.
int ReaderCounter(int counters) {
  static std::atomic<int> nextThread = 0;
  thread_local const int thread = nextThread.fetch_add(1, std::memory_order_relaxed);
  return thread % counters;
}

}  // namespace

bool CollectionLock::IsHeld() const {
  return std::find(heldLocks, heldLocks + heldCount, this) != heldLocks + heldCount;
}

void CollectionLock::Enter(bool exclusive) const {
  if (IsHeld()) throw LockRecursionError("This thread holds the collection's lock already");
  if (heldCount == kMostHeldLocks)
    throw base::StateError("This thread holds too many collection locks at once");
  if (exclusive) {
    EnterExclusive();
  } else {
    EnterShared();
  }
  heldLocks[heldCount++] = this;
}

void CollectionLock::Leave(bool exclusive) const {
  // Locks are left in the reverse order of entering, so this is nearly always the last.
  const auto held = std::find(heldLocks, heldLocks + heldCount, this);
  std::copy(held + 1, heldLocks + heldCount, held);
  --heldCount;
  if (exclusive) {
    LeaveExclusive();
  } else {
    LeaveShared();
  }
}

// A reader counts itself before it looks at the flag, and a writer raises the flag before it looks at the
// counters; with both in one total order (sequentially consistent), at least one of the two sees the other.

void CollectionLock::EnterShared() const {
  std::atomic<int>& readers = readerCounts[ReaderCounter(kReaderCounters)].readers;
  while (true) {
    readers.fetch_add(1);
    if (!writing.load()) return;
    // A writer is in or on its way: step back so that it can go on, and wait until it has left.
    LeaveShared();
    writing.wait(true);
  }
}

void CollectionLock::LeaveShared() const {
  std::atomic<int>& readers = readerCounts[ReaderCounter(kReaderCounters)].readers;
  if (readers.fetch_sub(1) == 1 && writing.load()) readers.notify_all();
}

void CollectionLock::EnterExclusive() const {
  writers.lock();
  writing.store(true);
  for (ReaderCount& count : readerCounts) {
    for (int readers = count.readers.load(); readers != 0; readers = count.readers.load()) {
      count.readers.wait(readers);
    }
  }
}

void CollectionLock::LeaveExclusive() const {
  writing.store(false);
  writing.notify_all();
  writers.unlock();
}

}  // namespace util
