#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rules {

struct ListedEntry {
  int64_t id = 0;
  int kind = 0;
  std::string text;
  int value = 0;
  bool done = false;
};

/// Entries that must be done, and further ones that may be.
struct EntryListPair {
  std::string text;
  int kind = 0;
  bool flag = false;
  std::vector<ListedEntry> first;
  std::vector<ListedEntry> second;

  bool AllDone() const { return std::ranges::all_of(first, &ListedEntry::done); }

  /// The value of the first entry with the id, unless that entry is done.
  std::optional<int> TryGetOpenValue(int64_t id) const {
    for (const auto* list : {&first, &second}) {
      const auto entry = std::ranges::find(*list, id, &ListedEntry::id);
      if (entry != list->end()) return entry->done ? std::nullopt : std::optional(entry->value);
    }
    return std::nullopt;
  }
};

}  // namespace rules
