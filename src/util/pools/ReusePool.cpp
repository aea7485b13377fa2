/*
 * Reports a refused release for ReusePool, whose header thus needs no logger.
 */
#include "util/pools/ReusePool.h"

#include "util/diagnostics/Logger.h"

namespace util::detail {

void LogDoubleRelease() { Logger::Error("An object was released to its pool while it was already there"); }

}  // namespace util::detail
