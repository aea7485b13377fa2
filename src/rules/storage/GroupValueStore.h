#pragma once

#include <map>
#include <string>

#include "protocol/Proto.h"

namespace rules {

class PlayerDatabase;

/// Small settings that screens keep with the server: by group, then key. A group has 8 bits and a value 24.
using GroupedValues = OrderedMap<int, IntMap>;

class GroupValueStore {
 public:
  explicit GroupValueStore(PlayerDatabase& database) : database(database) {}

  /// False when it was not saved; stored values that cannot be read are never written over.
  bool Set(const std::string& clientId, int key, int group, int value);
  /// 0 when there is none.
  int Get(const std::string& clientId, int group, int key);
  const GroupedValues& GetAll(const std::string& clientId);

  /// Reads the stored values; the other operations do so at their first use. False when that fails.
  bool Load(const std::string& clientId);

  /// Eight bytes an entry, little-endian: four of the key, three of the value, one of the group.
  static Bytes Encode(const GroupedValues& values);
  /// Empty unless the blob holds whole entries.
  static GroupedValues Decode(BytesView blob);

 private:
  /// Null when they cannot be read.
  GroupedValues* Find(const std::string& clientId);

  PlayerDatabase& database;
  std::map<std::string, GroupedValues> cache;
};

}  // namespace rules
