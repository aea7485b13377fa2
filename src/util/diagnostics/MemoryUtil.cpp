/*
 * Frees memory on request and reports how much is in use. `ReleaseUnused` lets subscribers drop
 * their content first and then collects, while `CollectAll` skips that notice.
 */
#include "util/diagnostics/MemoryUtil.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "engine/assets/Resources.h"
#include "util/Util.h"
#include "util/text/TextUtil.h"

namespace util::MemoryUtil {
namespace {

struct Caches {
  Event<> releasing;
};

}  // namespace

Event<>& Releasing() { return WorldState<Caches>().releasing; }

void ReleaseUnused() {
  // Has to come before the collection, so that assets the caches let go of can already count as
  // unused there.
  Releasing().Invoke();
  Log::Info("Releasing unused memory");
  CollectAll();
}

void CollectAll() {
  Resources::UnloadUnusedAssets();
  malloc_trim(0);
}

void LogMemoryReport() {
  const auto heap = mallinfo2();
  // The allocator counts blocks it mapped separately in `hblkhd`, outside `arena` and `uordblks`,
  // so the totals add it.
  const std::pair<const char*, size_t> figures[] = {
      {"Physical memory", sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)},
      {"Reserved", heap.arena + heap.hblkhd},
      {"Allocated", heap.uordblks + heap.hblkhd},
      {"Reserved and unused", heap.fordblks},
      {"Heap in use", heap.uordblks},
      {"Heap size", heap.arena},
      {"Large blocks", heap.hblkhd},
      {"Ready to hand back", heap.keepcost},
  };
  for (const auto& [label, bytes] : figures) {
    Log::Warning("{}: {}", label, SizeText::Megabytes(static_cast<std::int64_t>(bytes)));
  }
}

}  // namespace util::MemoryUtil
