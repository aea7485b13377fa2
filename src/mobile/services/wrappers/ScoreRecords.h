#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "mobile/records/CodeMessageResult.h"

// Score boards as the game service reports them: ranked entries by two scopes, the local player's own
// entries, and the six-part requests that fetch those.
namespace mobile {

class ServiceRecordB4;
class ScoreBoard;

/// One ranked score of one player on one board.
class ServiceRecordB : public base::SharedObject {
 public:
  ServiceRecordB(int64_t value, int32_t rank, int64_t context, int32_t scopeA, int32_t scopeB,
                 std::string boardId, std::string playerId)
      : rank(rank),
        value(value),
        context(context),
        playerId(std::move(playerId)),
        boardId(std::move(boardId)),
        scopeB(scopeB),
        scopeA(scopeA) {}

  /// The value read as tenths.
  float ValueTenths() const { return static_cast<float>(value) / 10; }
  /// The value as a duration; throws `RangeError` outside what a duration holds.
  base::TimeSpan ValueAsMilliseconds() const;
  base::TimeSpan ValueAsSeconds() const;
  base::TimeSpan ValueAsMinutes() const;
  /// Null for a player the service has not described.
  base::Shared<ServiceRecordB4> Player() const;
  /// Found or created among the boards of the service settings.
  base::Shared<ScoreBoard> Board() const;

  int32_t rank = 0;
  int64_t value = 0;
  int64_t context = 0;
  std::string playerId;
  std::string boardId;
  /// 0, or anything else.
  int32_t scopeB = 0;
  /// 0, 1, or anything else.
  int32_t scopeA = 0;
};

/// The entries of one second-scope group, by first scope and rank.
struct ScoreEntryMaps {
  /// The map of a first scope: 0, 1, or any other value.
  base::OrderedMap<int32_t, base::Shared<ServiceRecordB>>& Select(int32_t scopeA);

  base::OrderedMap<int32_t, base::Shared<ServiceRecordB>> entriesOther;
  base::OrderedMap<int32_t, base::Shared<ServiceRecordB>> entries1;
  base::OrderedMap<int32_t, base::Shared<ServiceRecordB>> entries0;
};

/// A board's description, and the item of a board set.
class ServiceRecordB2 : public base::SharedObject {
 public:
  static constexpr std::string_view kDefaultCaption = "board";

  std::string caption = std::string(kDefaultCaption);
  std::string detail;
  std::string id;
  /// Free for the game; the service never reads it.
  std::string note;
  /// The number the service sends with each local-entry reply.
  int32_t infoNumber = 0;
};

/// A board result: success or the failure, and the board.
class ServiceRecordB1 : public CodeMessageResultList {
 public:
  explicit ServiceRecordB1(base::Shared<ScoreBoard> board, base::Shared<CodeMessageResult> error = nullptr)
      : CodeMessageResultList(std::move(error)), board(std::move(board)) {}
  base::Shared<ScoreBoard> board;
};

/// One request for the local player's entries, answered in six parts: an entry, or a failure text, each.
class ScoreRequest : public base::SharedObject {
 public:
  static constexpr size_t kPartCount = 6;

  ScoreRequest(int32_t requestId, std::string boardId, bool onFirstEvent)
      : requestId(requestId), onFirstEvent(onFirstEvent), boardId(std::move(boardId)) {}

  void AddEntry(base::Shared<ServiceRecordB> entry);
  void AddError(std::string text);
  /// At the sixth part, and only then: the local entries of the board become the parts unless one failed,
  /// and the service reports the board.
  void CheckComplete();

  int32_t requestId = 0;
  bool onFirstEvent = false;
  std::string boardId;
  /// The last failed part's result text.
  std::optional<std::string> errorText;
  /// Null for a failed part.
  std::vector<base::Shared<ServiceRecordB>> parts;
};

/// A score board of the service: kept with the service settings and found by its id.
class ScoreBoard : public base::SharedObject {
 public:
  explicit ScoreBoard(std::string id);

  /// Forgets entries, local entries and requests; description and flags stay.
  void ResetState();
  const std::string& Id() const;
  const std::string& Key() const { return Id(); }
  void SetInfoNumber(int32_t number);

  /// Files the entry by its rank in the map of its scopes, replacing an entry of that rank.
  void SetEntry(base::Shared<ServiceRecordB> entry);
  /// Null when that rank is not filed.
  base::Shared<ServiceRecordB> GetEntry(int32_t rank, int32_t scopeA, int32_t scopeB);
  std::vector<base::Shared<ServiceRecordB>> GetEntries(int32_t scopeA, int32_t scopeB);
  base::Shared<ServiceRecordB> FindLocalEntry(int32_t scopeA, int32_t scopeB) const;
  /// The local player is answered from the local entries; throws `ArgumentError` when there is no local
  /// player.
  base::Shared<ServiceRecordB> FindEntryForPlayer(std::string_view playerId, int32_t scopeA, int32_t scopeB);
  /// Replaces the local entry of the same scopes, moving that pair to the end.
  void AddLocalEntry(base::Shared<ServiceRecordB> entry);
  void ReplaceLocalEntries(const std::vector<base::Shared<ServiceRecordB>>& list);

  /// Throws `ArgumentError` for a number that is already filed.
  void CreateRequest(int32_t requestId, bool onFirstEvent);
  /// Throw `ArgumentError` for a request number that is not filed.
  void AddRequestEntry(base::Shared<ServiceRecordB> entry, int32_t requestId);
  void AddRequestError(std::string errorText, int32_t requestId);
  base::Shared<ScoreRequest> Request(int32_t requestId) const;

  bool builtFromId = false;
  bool localEntriesChanged = false;
  ScoreEntryMaps groupZero;
  ScoreEntryMaps groupOther;
  std::vector<base::Shared<ServiceRecordB>> localEntries;
  std::map<int32_t, base::Shared<ScoreRequest>> requests;
  base::Shared<ServiceRecordB2> info;

 private:
  ScoreEntryMaps& Group(int32_t scopeB) { return scopeB != 0 ? groupOther : groupZero; }
};
using ServiceKeyedEntry = ScoreBoard;

class ScoreBoardSet;

/// A board set that arrived, or failed to.
class ScoreBoardSetResult : public CodeMessageResultList {
 public:
  explicit ScoreBoardSetResult(base::Shared<ScoreBoardSet> set,
                               base::Shared<CodeMessageResult> error = nullptr)
      : CodeMessageResultList(std::move(error)), set(std::move(set)) {}
  base::Shared<ScoreBoardSet> set;
};

/// The boards that the service lists under one set id.
class ScoreBoardSet : public base::SharedObject {
 public:
  void AddBoard(base::Shared<ServiceRecordB2> board) { boards.push_back(std::move(board)); }
  /// Asks the service for the set's boards, which does nothing on this platform.
  void RequestBoards() const {}
  /// Raises `setLoaded` with a default failure.
  void RaiseFailed();
  void RaiseLoaded();

  std::string caption;
  std::string id;
  std::string detail;
  std::vector<base::Shared<ServiceRecordB2>> boards;
  base::Event<const base::Shared<ScoreBoardSetResult>&> setLoaded;
};
using ServiceGroupRecord = ScoreBoardSet;

}  // namespace mobile
