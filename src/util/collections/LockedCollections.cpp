#include "util/collections/LockedCollections.h"

#include <algorithm>

namespace util {
namespace {

/// How many collection locks one thread may hold at once.
constexpr int kMostHeldLocks = 32;

// The collection locks that this thread holds. Plain values, so that reaching them costs no set-up check.
thread_local const CollectionLock* heldLocks[kMostHeldLocks];
thread_local int heldCount = 0;

}  // namespace

bool CollectionLock::IsHeld() const {
  return std::find(heldLocks, heldLocks + heldCount, this) != heldLocks + heldCount;
}

void CollectionLock::Enter(bool exclusive) const {
  if (IsHeld()) throw LockRecursionError("This thread holds the collection's lock already");
  if (heldCount == kMostHeldLocks)
    throw base::StateError("This thread holds too many collection locks at once");
  if (exclusive) {
    mutex.lock();
  } else {
    mutex.lock_shared();
  }
  heldLocks[heldCount++] = this;
}

void CollectionLock::Leave(bool exclusive) const {
  // Locks are left in the reverse order of entering, so this is nearly always the last.
  const auto held = std::find(heldLocks, heldLocks + heldCount, this);
  std::copy(held + 1, heldLocks + heldCount, held);
  --heldCount;
  if (exclusive) {
    mutex.unlock();
  } else {
    mutex.unlock_shared();
  }
}

}  // namespace util
