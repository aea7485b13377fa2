#include "util/collections/LockedCollections.h"

#include <algorithm>
#include <vector>

namespace util {
namespace {

/// The collection locks that this thread holds.
std::vector<const CollectionLock*>& HeldLocks() {
  thread_local std::vector<const CollectionLock*> held;
  return held;
}

}  // namespace

bool CollectionLock::IsHeld() const { return std::ranges::find(HeldLocks(), this) != HeldLocks().end(); }

void CollectionLock::Enter(bool exclusive) const {
  if (IsHeld()) throw LockRecursionError("This thread holds the collection's lock already");
  if (exclusive) {
    mutex.lock();
  } else {
    mutex.lock_shared();
  }
  HeldLocks().push_back(this);
}

void CollectionLock::Leave(bool exclusive) const {
  std::erase(HeldLocks(), this);
  if (exclusive) {
    mutex.unlock();
  } else {
    mutex.unlock_shared();
  }
}

}  // namespace util
