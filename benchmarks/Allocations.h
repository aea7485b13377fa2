#pragma once

#include <cstddef>

namespace bench {

/// Calls of operator `new` made by this thread so far.
size_t AllocationsOfThisThread();
/// Blocks from operator `new`, of every thread, not yet deleted.
long LiveAllocations();

}  // namespace bench
