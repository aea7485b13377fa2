/*
 * Reads and changes the rows of counterTable, each holding one 64-bit value and a set of int
 * entries. GetCounter leaves a missing row missing and reads it as 0; the other methods create the
 * row they touch.
 */
#include "rules/account/PlayerAccount.h"

namespace rules {

int64_t PlayerAccount::GetCounter(int key) const {
  const KeyedValueRow* counter = counterTable.TryGetValue(key);
  return counter ? counter->value.Get() : 0;
}

// Returns the new total, which SignIn passes on as the day count.
int64_t PlayerAccount::AddCounter(int key, int64_t delta) {
  return counterTable.GetOrCreate(key, RowState::Save).value += delta;
}

void PlayerAccount::AddCounters(const IntMap& deltas) {
  for (const auto& [key, delta] : deltas) AddCounter(key, delta);
}

void PlayerAccount::SetCounterValue(int key, int64_t value) {
  counterTable.GetOrCreate(key, RowState::Save).value = value;
}

// Creates the row even though it only reads an entry; a missing entry reads as 0.
int PlayerAccount::GetRecordEntry(int key, int entryKey) {
  return counterTable.GetOrCreate(key, RowState::Save).TryGetEntry(entryKey).value_or(0);
}

int PlayerAccount::AddCounterEntry(int key, int entryKey, int delta) {
  return counterTable.GetOrCreate(key, RowState::Save)
      .SetEntry(entryKey, GetRecordEntry(key, entryKey) + delta);
}

}  // namespace rules
