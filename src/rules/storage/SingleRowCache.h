#pragma once

#include <map>
#include <string>
#include <utility>

#include "protocol/ProtoCodec.h"
#include "rules/storage/PlayerDatabase.h"

namespace rules {

/// One kind of single-row record, read at most once for each owner. A record stays where it is until it is
/// removed.
template <class Record>
class SingleRowCache {
 public:
  struct Lookup {
    Record* record = nullptr;
    bool failed = false;  ///< There may be a stored record, so it must not be replaced by a new one.
  };

  SingleRowCache(PlayerDatabase& database, SingleRow table) : database(database), table(table) {}

  Lookup Find(const std::string& owner) {
    if (const auto cached = records.find(owner); cached != records.end()) return {&cached->second};
    Record record;
    const LoadResult result =
        database.ReadRow(owner, table, [&](BytesView value) { ProtoCodec::Decode(value, record); });
    if (result != LoadResult::Loaded) return {.failed = result == LoadResult::Failed};
    return {&Put(owner, std::move(record))};
  }

  /// Caches without saving.
  Record& Put(const std::string& owner, Record record) { return records[owner] = std::move(record); }

  bool Save(const std::string& owner, const Record& record) {
    return database.SaveRow(owner, table, ProtoCodec::Encode(record));
  }

  void Remove(const std::string& owner) {
    database.DeleteRow(owner, table);
    records.erase(owner);
  }

 private:
  PlayerDatabase& database;
  SingleRow table;
  std::map<std::string, Record> records;
};

}  // namespace rules
