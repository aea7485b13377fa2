#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/records/StatusResults.h"

namespace mobile {

class SdkProfile;

/// One numbered entry of a board: a value and the profile it belongs to. Plain data, made anew for every
/// entry of every board page, so it is shared without being tracked.
class SdkBoardEntry {
 public:
  SdkBoardEntry(int64_t value, int32_t position, int32_t span, int32_t scope, std::string boardKey,
                std::string profileId, std::string extra)
      : Position(position),
        Value(value),
        ProfileId(std::move(profileId)),
        BoardKey(std::move(boardKey)),
        Extra(std::move(extra)),
        Scope(scope),
        Span(span) {}

  float ValueHundredths() const { return static_cast<float>(Value) / 100; }
  std::chrono::milliseconds ValueDuration() const { return std::chrono::milliseconds(Value); }
  /// The board hub's profile of `ProfileId`, or none.
  base::Shared<SdkProfile> Profile() const;

  int32_t Position;
  int64_t Value;
  std::string ProfileId;
  std::string BoardKey;
  std::string Extra;
  int32_t Scope;
  int32_t Span;
};

using SdkEntryTable = base::OrderedMap<int32_t, base::Shared<SdkBoardEntry>>;

/// The three tables of one scope, by span: 0, 1 and any other.
class SdkBoardTables {
 public:
  SdkEntryTable& ForSpan(int32_t span) { return span == 0 ? Tables0 : span == 1 ? Tables1 : Tables2; }
  const SdkEntryTable& ForSpan(int32_t span) const {
    return span == 0 ? Tables0 : span == 1 ? Tables1 : Tables2;
  }

  SdkEntryTable Tables2;
  SdkEntryTable Tables1;
  SdkEntryTable Tables0;
};

/// The six parts that bring a board's own entries, collected under one request number.
class SdkOwnEntryRequest {
 public:
  static constexpr int kParts = 6;
  static constexpr std::string_view kFailLine = "A part of the own entries failed";

  SdkOwnEntryRequest(int32_t requestId, std::string boardKey)
      : RequestId(requestId), BoardKey(std::move(boardKey)) {}

  void Add(base::Shared<SdkBoardEntry> entry);
  void Fail(std::string statusText);
  /// With six parts in, replaces the board's own entries unless a part failed, and raises `BoardReady`.
  void CheckComplete();

  int32_t RequestId;
  std::string BoardKey;
  std::optional<std::string> StatusText;
  /// A failed part adds none.
  std::vector<base::Shared<SdkBoardEntry>> Entries;
};

/// A named collection of entries in six tables, two scopes by three spans, and the player's own entries.
class SdkBoard : public base::SharedObject {
 public:
  SdkBoard(std::string key, std::string name) : Key(std::move(key)), Name(std::move(name)) {}

  SdkBoardTables& TablesFor(int32_t scope) { return scope == 1 ? ScopeOneTables : ScopeZeroTables; }
  const SdkBoardTables& TablesFor(int32_t scope) const {
    return scope == 1 ? ScopeOneTables : ScopeZeroTables;
  }

  /// A new list of the selected table's entries.
  std::vector<base::Shared<SdkBoardEntry>> GetEntries(int32_t span, int32_t scope) const;
  base::Shared<SdkBoardEntry> FindEntryByProfile(std::string_view profileId, int32_t span,
                                                 int32_t scope) const;
  base::Shared<SdkBoardEntry> GetEntry(int32_t position, int32_t span, int32_t scope) const;
  void PutEntry(base::Shared<SdkBoardEntry> entry);
  base::Shared<SdkBoardEntry> FindOwnEntry(int32_t span, int32_t scope) const;
  void ReplaceOwnEntry(base::Shared<SdkBoardEntry> entry);
  void SetOwnEntries(const std::vector<base::Shared<SdkBoardEntry>>& entries);
  void AddPendingRequest(int32_t requestId);
  /// Throws for a number that is not pending.
  void AddOwnEntry(base::Shared<SdkBoardEntry> entry, int32_t requestId);
  void FailOwnEntries(std::string statusText, int32_t requestId);
  bool HasPendingRequest(int32_t requestId) const { return PendingRequests.ContainsKey(requestId); }

  bool InitFlag = true;
  std::string Key;
  std::string Name;
  std::string TextC;
  std::optional<std::string> TextD;
  bool OwnEntriesChanged = false;
  SdkBoardTables ScopeOneTables;
  SdkBoardTables ScopeZeroTables;
  std::vector<base::Shared<SdkBoardEntry>> OwnEntries;
  base::OrderedMap<int32_t, SdkOwnEntryRequest> PendingRequests;
};

enum class SdkEnumE : int32_t { Numeric = 0, Timed = 1 };

/// The description of a board.
class SdkBoardInfo : public base::SharedObject {
 public:
  /// From seven message fields; throws `FormatError` for a number field that is no number.
  SdkBoardInfo(std::string key, std::string name, std::string textC, std::string_view numberA,
               std::string_view numberB, std::string_view order, std::string_view format);
  SdkBoardInfo(std::string key, std::string name) : Key(std::move(key)), Name(std::move(name)) {}

  bool InitFlag = true;
  std::string Key;
  std::string Name;
  std::string TextC;
  std::optional<std::string> TextD;
  int32_t NumberA = 0;
  int32_t NumberB = 0;
  SdkEnumE Format = SdkEnumE::Numeric;
  /// 0, 1, or 2 for any other number.
  int32_t Order = 0;
};

std::string SdkEnumEName(SdkEnumE format);

/// A status with a board.
class SdkBoardResult : public SdkStatusResult {
 public:
  explicit SdkBoardResult(const SdkStatusResult& status, base::Shared<SdkBoard> board = nullptr)
      : SdkStatusResult(status), Board(std::move(board)) {}
  base::Shared<SdkBoard> Board;
};

/// A person behind entries, with two pictures that may load on creation.
class SdkProfile : public base::SharedObject {
 public:
  /// Loads the pictures as the settings say.
  SdkProfile(std::string id, std::string name, std::string pictureUrlA, std::string pictureUrlB,
             std::string_view flagTextA, std::string_view flagTextB);

  void LoadPictureA();
  void LoadPictureB();
  void OnPictureALoaded(base::Ref<engine::Texture2D> texture);
  void OnPictureBLoaded(base::Ref<engine::Texture2D> texture);

  std::string Id;
  std::string Name;
  std::string PictureUrlA;
  std::string PictureUrlB;
  base::Ref<engine::Texture2D> PictureA;
  base::Ref<engine::Texture2D> PictureB;
  bool FlagA;
  bool FlagB;
  base::Event<base::Ref<engine::Texture2D>> PictureBReady;
  base::Event<base::Ref<engine::Texture2D>> PictureAReady;
};

/// The detail part of a profile card.
class SdkCardDetail {
 public:
  SdkCardDetail(std::string text, int32_t b, int32_t a) : A(a), B(b), Text(std::move(text)) {}
  SdkCardDetail(int32_t c, std::string text, int32_t b, int32_t a)
      : A(a), B(b), C(c), Text(std::move(text)) {}
  /// Text, A, B and C from the fields at the index; throws for a missing field or a number that is none.
  SdkCardDetail(const std::vector<std::string>& fields, size_t index);

  int32_t A = 0;
  int32_t B = 0;
  int32_t C = 0;
  std::string Text;
};

/// A self-contained description of a person, with an optional detail part.
class SdkProfileCard : public base::SharedObject {
 public:
  /// Throws `FormatError` for a number text that is no number.
  SdkProfileCard(std::string a, std::string b, std::string_view numberText, std::string pictureUrlA,
                 std::string pictureUrlB, std::string e);

  void LoadPictureA();
  void LoadPictureB();
  void OnPictureALoaded(base::Ref<engine::Texture2D> texture);
  void OnPictureBLoaded(base::Ref<engine::Texture2D> texture);

  std::string TextA;
  std::string TextB;
  std::string PictureUrlA;
  std::string PictureUrlB;
  std::string TextE;
  std::optional<SdkCardDetail> Detail;
  int32_t Number;
  base::Event<base::Ref<engine::Texture2D>> PictureAReady;
  base::Event<base::Ref<engine::Texture2D>> PictureBReady;
  base::Ref<engine::Texture2D> PictureB;
  base::Ref<engine::Texture2D> PictureA;
};

}  // namespace mobile
