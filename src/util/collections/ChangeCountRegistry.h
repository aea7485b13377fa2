#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace util {

struct ChangeCountEntry {
  std::string key;
  std::optional<std::string> value;
  /// How many writes changed the value.
  int changeCount = 0;
  bool touched = false;
};

/// Named texts that count their changes, so that two registries tell which names have moved on.
class ChangeCountRegistry {
 public:
  ChangeCountEntry& GetOrAdd(std::string_view key);
  /// Null for an unknown key.
  const ChangeCountEntry* Find(std::string_view key) const { return entries.Find(key); }
  std::vector<std::string> GetKeys() const { return entries.Keys(); }

  void Write(std::string_view key, std::optional<std::string> value);
  /// Drops the entries that were never written, then reports their keys.
  void SweepUntouched(const std::function<void(const std::string&)>& onDropped);

  /// The keys of `current` that `baseline`, which may be null, lacks or has seen change less often.
  static std::vector<std::string> GetChangedKeys(const ChangeCountRegistry* baseline,
                                                 const ChangeCountRegistry& current);

 private:
  base::OrderedMap<std::string, ChangeCountEntry> entries;
};

}  // namespace util
