#pragma once

// What a platform's native side answers with, and how it reads in the log: "code=0;message=ok;".

#include <cstdint>
#include <optional>
#include <string>

#include "base/OrderedMap.h"
#include "base/Parse.h"
#include "core/Game.h"

namespace game {

struct BridgeResult {
  bool IsSuccess() const { return code == 0; }
  std::string ToString() const;

  int code = 0;
  std::string message;
};

struct BridgeTextWrapper {
  std::string ToString() const { return text; }

  std::string text;
};

/// The two records with which every reply begins. Either may be absent.
struct BridgeReplyHead {
  /// The result's own text form.
  std::string BridgeNestedText() const { return result ? result->ToString() : ""; }
  std::string ToString() const;

  std::optional<BridgeResult> result;
  std::optional<BridgeTextWrapper> request;
};

struct BridgeReply : BridgeReplyHead {
  std::string ToString() const;

  int kind = 0;
  int value = 0;
};

struct BridgeTextReply : BridgeReplyHead {
  std::string ToString() const;

  std::string key;
  std::string text;
};

struct BridgeCountReply : BridgeReplyHead {
  std::string ToString() const;

  std::string key;
  int count = 0;
  int total = 0;
};

struct BridgeTextRecord {
  std::string ToString() const;

  /// A whole number.
  std::string id;
  std::string name;
  std::string title;
  std::string description;
  std::string price;
  std::string currency;
};

struct BridgeDetailRecord {
  bool IsMarked() const { return mark == 1; }
  std::string ToString() const;

  /// A whole number.
  std::string id;
  std::string name;
  std::string title;
  std::int64_t time = 0;
  std::string description;
  std::string note;
  std::string extra;
  int kind = 0;
  int state = 0;
  int mark = 0;
};

/// For `Select`.
inline constexpr auto RecordTextSelector = [](const auto& record) { return record.ToString(); };

/// Negative, zero or positive, by the records' ids as numbers. Throws for an id that is none.
template <class Record>
int BridgeRecordComparer(const Record& a, const Record& b) {
  const int first = ParseInt(a.id);
  const int second = ParseInt(b.id);
  return (first > second) - (first < second);
}

/// For any record with `flags`.
template <class Record>
bool FlagWordTest(const Record& record, int mask) {
  return (record.flags & mask) != 0;
}

struct CountRecord {
  bool IsEmpty() const { return count <= 0; }

  int count = 0;
};

struct EntryMapRecord {
  /// The count of each entry.
  OrderedMap<int, int> ToValueMap() const;

  OrderedMap<int, CountRecord> entries;
};

}  // namespace game
