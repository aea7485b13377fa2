/*
 * Throws the range error for the templates' failed index checks.
 */
#include "base/Collections.h"

namespace base {

void ThrowBadIndex(long long index, std::size_t size) {
  throw RangeError(fmt::format("Index {} is outside a list of {}", index, size));
}

}  // namespace base
