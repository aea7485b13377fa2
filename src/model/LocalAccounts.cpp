/*
 * Keeps the machine's account records in a map and mirrors them to the local settings. Waking
 * loads the stored list, then settles the current account, which is stored apart from the list;
 * `Add` and `Remove` change the map and store the whole list again.
 */
#include "model/LocalAccounts.h"

#include "base/Describe.h"
#include "core/settings/LocalSettingsStore.h"

namespace game {

void LocalAccounts::Describe(TypeBuilder<LocalAccounts>& type) { type.Base<SingletonBehaviour>(); }

void LocalAccounts::Awake() {
  MonoSingleton::Awake();
  Load();
}

void LocalAccounts::Load() {
  const LocalAccountList stored = LocalSettingsStore::GetRecordList();
  // A stored record replaces one in memory with the same key; the rest stay.
  for (const LocalAccountRecord& record : stored.records) accounts.Set(record.key, record);
  // Only now: a list that is saved half read loses the rest should the game end meanwhile.
  if (!stored.records.empty()) Save();
  current = GetOrCreateCurrent();
}

LocalAccountRecord LocalAccounts::GetOrCreateCurrent() {
  if (const auto stored = LocalSettingsStore::GetProfileRecord()) return *stored;
  // The one legacy text serves as key and as `textA`.
  const std::string key = LocalSettingsStore::GetLegacyProfileA();
  const LocalAccountRecord record{.key = key, .textA = key, .textB = LocalSettingsStore::GetLegacyProfileB()};
  LocalSettingsStore::SetProfileRecord(record);
  return record;
}

void LocalAccounts::Add(const LocalAccountRecord& record) {
  accounts.Set(record.key, record);
  Save();
}

void LocalAccounts::Remove(std::string_view key) {
  // An empty key removes nothing, but the list is saved all the same.
  if (!key.empty()) accounts.Remove(key);
  Save();
}

void LocalAccounts::Save() const { LocalSettingsStore::SetRecordList({accounts.Values()}); }

}  // namespace game
