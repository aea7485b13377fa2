/*
 * Keeps grouped integer settings for each player, in a cache and in one stored row. Set and the
 * getters go through Find, which loads the row at a player's first use. Set changes the cached
 * values and then writes the whole row again.
 */
#include "rules/storage/GroupValueStore.h"

#include <cstdint>

#include "base/BinaryStream.h"
#include "rules/storage/PlayerDatabase.h"

namespace rules {
namespace {

constexpr size_t kEntrySize = 8;
constexpr int kValueBits = 24;
constexpr uint32_t kValueMask = (1 << kValueBits) - 1;

}  // namespace

bool GroupValueStore::Set(const std::string& clientId, int key, int group, int value) {
  GroupedValues* values = Find(clientId);
  if (!values) return false;
  values->GetOrAdd(group).Set(key, value);
  return database.SaveRow(clientId, SingleRow::GroupValues, Encode(*values));
}

int GroupValueStore::Get(const std::string& clientId, int group, int key) {
  const IntMap* values = GetAll(clientId).Find(group);
  return values ? values->GetOr(key) : 0;
}

const GroupedValues& GroupValueStore::GetAll(const std::string& clientId) {
  static const GroupedValues kNone;
  const GroupedValues* values = Find(clientId);
  return values ? *values : kNone;
}

bool GroupValueStore::Load(const std::string& clientId) {
  // Runs only when a row is stored. Without one the load still succeeds, and Find then makes an
  // empty entry.
  const auto read = [&](BytesView blob) { cache[clientId] = Decode(blob); };
  return database.ReadRow(clientId, SingleRow::GroupValues, read) != LoadResult::Failed;
}

GroupedValues* GroupValueStore::Find(const std::string& clientId) {
  // No entry is made when the load fails, so the next call tries to read again.
  return cache.contains(clientId) || Load(clientId) ? &cache[clientId] : nullptr;
}

Bytes GroupValueStore::Encode(const GroupedValues& values) {
  BinaryWriter writer;
  for (const auto& [group, entries] : values) {
    for (const auto& [key, value] : entries) {
      writer.Write<int32_t>(key);
      // Group 2 with value 5 gives 0x02000005. The mask keeps the high bits of a value out of the
      // group's byte.
      writer.Write<uint32_t>(static_cast<uint32_t>(group) << kValueBits | (value & kValueMask));
    }
  }
  return writer.Buffer();
}

GroupedValues GroupValueStore::Decode(BytesView blob) {
  GroupedValues values;
  if (blob.size() % kEntrySize != 0) return values;
  for (BinaryReader reader(blob); !reader.AtEnd();) {
    const auto key = reader.Read<int32_t>();
    const auto word = reader.Read<uint32_t>();
    values.GetOrAdd(word >> kValueBits).Set(key, word & kValueMask);
  }
  return values;
}

}  // namespace rules
