/*
 * Keeps a value per key with a count of its changes, so that two registries can be compared by
 * count alone.
 */
#include "util/collections/ChangeCountRegistry.h"

#include "base/Collections.h"

namespace util {

ChangeCountEntry& ChangeCountRegistry::GetOrAdd(std::string_view key) {
  entries.TryAdd(key, {.key = std::string(key)});
  return entries.Get(key);
}

void ChangeCountRegistry::Write(std::string_view key, std::optional<std::string> value) {
  ChangeCountEntry& entry = GetOrAdd(key);
  // Marked before the comparison, so that writing an equal value still saves the key from the
  // sweep, though it counts as no change.
  entry.touched = true;
  if (entry.value == value) return;
  entry.value = std::move(value);
  ++entry.changeCount;
}

void ChangeCountRegistry::SweepUntouched(const std::function<void(const std::string&)>& onDropped) {
  const auto dropped = base::Where(GetKeys(), [this](const std::string& key) { return !Find(key)->touched; });
  for (const std::string& key : dropped) entries.Remove(key);
  // Runs after all the removals, so a callback finds none of the dropped keys still in place.
  for (const std::string& key : dropped) onDropped(key);
}

std::vector<std::string> ChangeCountRegistry::GetChangedKeys(const ChangeCountRegistry* baseline,
                                                             const ChangeCountRegistry& current) {
  return base::Where(current.GetKeys(), [&](const std::string& key) {
    const ChangeCountEntry* known = baseline ? baseline->Find(key) : nullptr;
    // A key at count 2 in the baseline and 3 here is reported; at 3 in both it is not. Keys found
    // only in the baseline are not reported.
    return !known || known->changeCount < current.Find(key)->changeCount;
  });
}

}  // namespace util
