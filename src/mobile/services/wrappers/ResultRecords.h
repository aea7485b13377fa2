#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/MatchRecords.h"

// The results that the game service's events carry: the outcome, then what the operation produced. A record
// built from a result text that does not parse is never handed out: the parse error reaches the caller.
namespace mobile {

class ServiceRecordB4;

/// A reply of one text, two byte lists and a number.
class BytePairResult : public CodeMessageResultList {
 public:
  explicit BytePairResult(base::Shared<CodeMessageResult> error) : CodeMessageResultList(std::move(error)) {}
  BytePairResult() = default;

  /// The byte lists are decimal bytes between commas; a null number text reads as 0. Throws `ArgumentError`
  /// for a missing byte list, `FormatError` for a byte or number that does not read.
  static base::Shared<BytePairResult> Parse(std::optional<std::string> text,
                                            const std::optional<std::string>& first,
                                            const std::optional<std::string>& second,
                                            const std::optional<std::string>& number);

  std::optional<std::string> text;
  base::Bytes first;
  base::Bytes second;
  int64_t number = 0;
};
using DataRecordArgs = BytePairResult;

/// A number sent ahead of a list of player ids, and those players.
class PlayerListRecord : public base::SharedObject {
 public:
  /// "number^^id,id,...": throws `RangeError` without the id list, `FormatError` for a number that does not
  /// read.
  static base::Shared<PlayerListRecord> Parse(std::string_view text);

  int32_t value = 0;
  /// Null for an id the service has not described.
  std::vector<base::Shared<ServiceRecordB4>> players;
};

class PlayerListResult : public CodeMessageResultList {
 public:
  explicit PlayerListResult(std::string_view resultText);
  explicit PlayerListResult(base::Shared<PlayerListRecord> list) : list(std::move(list)) {}
  base::Shared<PlayerListRecord> list;
};

/// A number, or the failure.
class CountResult : public CodeMessageResultList {
 public:
  explicit CountResult(std::string_view resultText);
  explicit CountResult(int32_t value) : value(value) {}
  int32_t value = 0;
};
using IntValueArgs = CountResult;

/// A room, or the failure.
class RoomArgs : public CodeMessageResultList {
 public:
  explicit RoomArgs(std::string_view resultText);
  explicit RoomArgs(base::Shared<ServiceRoomRecord> room) : room(std::move(room)) {}
  base::Shared<ServiceRoomRecord> room;
};

/// The matches of a list reply, by id, or the failure with no match.
class MatchMapResult : public CodeMessageResultList {
 public:
  MatchMapResult() = default;
  explicit MatchMapResult(std::string_view resultText);
  base::OrderedMap<std::string, base::Shared<MatchRecord>> matches;
};
using MatchListArgs = MatchMapResult;

/// One match, or the failure. The match events are told apart by the event, not by the record.
class MatchResult : public CodeMessageResultList {
 public:
  explicit MatchResult(std::string_view resultText);
  explicit MatchResult(base::Shared<CodeMessageResult> error) : CodeMessageResultList(std::move(error)) {}
  explicit MatchResult(base::Shared<MatchRecord> match) : match(std::move(match)) {}
  base::Shared<MatchRecord> match;
};
using MatchResultA = MatchResult;
using MatchResultB = MatchResult;
using MatchResultC = MatchResult;
using MatchResultD = MatchResult;
using MatchResultG = MatchResult;
using MatchResultH = MatchResult;
using MatchDataResult = MatchResult;
using MatchArgs = MatchResult;
using MatchDataArgs = MatchResult;
using MatchChangeArgsA = MatchResult;
using MatchChangeArgsB = MatchResult;
using MatchChangeArgsC = MatchResult;
using MatchChangeArgsD = MatchResult;
using MatchChangeArgsF = MatchResult;

/// The one text of a match notice or removal: the message, or the removed match's id.
class MatchTextResult : public CodeMessageResultList {
 public:
  explicit MatchTextResult(std::string text) : text(std::move(text)) {}
  std::string text;
};
using MatchResultE = MatchTextResult;
using MatchResultF = MatchTextResult;
using MatchNoticeArgs = MatchTextResult;
using MatchRemovedArgs = MatchTextResult;

class ServiceRecordB6;
class ServiceWrapperB5;

/// The name of a saved-data item, with the failure when there was one.
class SavedNameResult : public CodeMessageResultList {
 public:
  explicit SavedNameResult(std::string name) : name(std::move(name)) {}
  /// Throws as `CodeMessageResult::Parse` does.
  SavedNameResult(std::string name, std::string_view resultText);
  std::string name;
};

class SavedRecordResult : public CodeMessageResultList {
 public:
  explicit SavedRecordResult(std::string_view resultText);
  explicit SavedRecordResult(base::Shared<ServiceRecordB6> record) : record(std::move(record)) {}
  base::Shared<ServiceRecordB6> record;
};

/// The saved-data items of a list reply, or the failure with none.
class SavedListResult : public CodeMessageResultList {
 public:
  explicit SavedListResult(std::string_view resultText);
  explicit SavedListResult(base::Shared<CodeMessageResult> error) : CodeMessageResultList(std::move(error)) {}
  explicit SavedListResult(std::vector<base::Shared<ServiceRecordB6>> records)
      : records(std::move(records)) {}
  std::vector<base::Shared<ServiceRecordB6>> records;
};
using SavedListResultA = SavedListResult;
using SavedListResultB = SavedListResult;

/// A saved-data item whose payload arrived, or the failure.
class SavedDataResult : public CodeMessageResultList {
 public:
  explicit SavedDataResult(std::string_view resultText);
  explicit SavedDataResult(base::Shared<ServiceRecordB6> record) : record(std::move(record)) {}
  base::Shared<ServiceRecordB6> record;
};

/// One saved-data item: described by a list reply, its payload loaded later.
class ServiceRecordB6 : public base::SharedObject {
 public:
  /// Throws `FormatError` for a date that does not read.
  ServiceRecordB6(std::string name, std::string textA, std::string textB, std::string_view date);

  /// Throws `FormatError` for a text that is not Base64, changing and raising nothing.
  void OnDataLoaded(std::string_view base64Text);
  /// Stores the payload, marks the item loaded and raises `dataLoaded`.
  void Load(base::Bytes bytes);
  /// Throws as `CodeMessageResult::Parse` does, raising nothing then.
  void OnDataFailed(std::string_view resultText);

  /// The saved-data service, created on first use. Throws `NullError` while the game quits.
  static base::Ref<ServiceWrapperB5> Service();

  base::Event<const base::Shared<SavedDataResult>&> dataLoaded;
  std::string name;
  std::string textA;
  std::string textB;
  base::DateTime date;
  std::optional<base::Bytes> data;
  bool loaded = false;
};

}  // namespace mobile
