#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

namespace rules {

/// One change to the player database.
struct PlayerDbRow {
  bool deleted = false;
  std::string owner;
  int64_t table = 0;
  std::string key;
  base::Bytes value;
};

/// How an account loads and saves a table without knowing its rows.
class IAccountTable {
 public:
  virtual ~IAccountTable() = default;

  /// Throws when the key or the value cannot be read.
  virtual void LoadRow(std::string_view keyText, base::BytesView value) = 0;
  /// Appends the changes that are not saved yet. They stay pending until `ForgetChanges`.
  virtual void CollectSaveRows(std::vector<PlayerDbRow>& changes) const = 0;
  virtual void ForgetChanges() = 0;
};

}  // namespace rules
