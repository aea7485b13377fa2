#pragma once

#include "base/Callback.h"

namespace util::MemoryUtil {

/// Raised by `ReleaseUnused`, for the content caches to drop what nobody uses.
base::Event<>& Releasing();
void ReleaseUnused();
/// Has the engine unload unused assets, and hands free memory back to the system.
void CollectAll();
/// Logs eight figures, as warnings.
void LogMemoryReport();

}  // namespace util::MemoryUtil
