/*
 * Checks the record classes behind the service wrappers directly, mostly without sending messages:
 * how their texts are parsed, which error each bad text raises, and how boards, matches and id
 * requests keep their entries. Many results depend on whether an id belongs to a known user, a
 * table that ServiceWrapperA shares between the records, so the fixture fills it before a test
 * starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA4.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// Tests rely on exactly two ids being entered here, "known" and "me". Names such as "ghost" or
// "stranger" stand for players that the wrapper has not heard of, so adding them to the table
// would change the results below.
class WrapperRecords : public HubsTest {
 protected:
  WrapperRecords() {
    // The setting is changed before EnsureRunner, so the runner starts with first image loading
    // already off.
    ServiceSettingsAssetA::Instance().loadFirstImage = false;
    ServiceWrapperA::EnsureRunner();
    ServiceWrapperA::GetKnownUsers().Set("known", base::MakeShared<ServiceRecordB4>("known", "a", "b"));
    ServiceWrapperA::GetKnownUsers().Set("me", base::MakeShared<ServiceRecordB4>("me", "a", "b"));
  }

  // Builds a participant from texts, as the constructor parses numbers and dates itself. The "2"
  // is the number that GetNumberB returns.
  static base::Shared<MatchParticipant> Seat(std::string id) {
    return base::MakeShared<MatchParticipant>(std::move(id), "1", "2", "2026-01-01 00:00:00",
                                              "2026-01-02 00:00:00");
  }
};

TEST_F(WrapperRecords, ByteListsReadAsDecimalBytesAndRefuseAnythingElse) {
  // An absent last number reads as 0, which counts as success.
  const auto read = BytePairResult::Parse("t", "1,2,255", "0", std::nullopt);
  EXPECT_EQ(read->first, base::Bytes("\x01\x02\xff", 3));
  EXPECT_EQ(read->second, base::Bytes(1, '\0'));
  EXPECT_EQ(read->number, 0);
  EXPECT_TRUE(read->IsSuccess());
  // A byte must be a plain decimal number from 0 to 255. An empty list is refused as well, because
  // it holds one empty item.
  for (const char* bad : {"256", "", "1,,2", "-1", "0x10", "1;2"})
    EXPECT_THROW(BytePairResult::Parse("t", bad, "0", "1"), base::FormatError) << bad;
  EXPECT_THROW(BytePairResult::Parse("t", std::nullopt, "0", "1"), base::ArgumentError);
  EXPECT_THROW(BytePairResult::Parse("t", "1", "0", "x"), base::FormatError);
}

TEST_F(WrapperRecords, PlayerListsStopAtTheListEndAndKeepUnknownIdsAsNull) {
  // The unknown "ghost" keeps its place as a null entry, so callers must check entries before use.
  // The "me" after the end marker is not read.
  const auto list = PlayerListRecord::Parse("7^^known,ghost,#end,me");
  EXPECT_EQ(list->value, 7);
  ASSERT_EQ(list->players.size(), 2u);
  EXPECT_EQ(list->players[0]->id, "known");
  EXPECT_FALSE(list->players[1]);
  EXPECT_TRUE(PlayerListRecord::Parse("7^^#end")->players.empty());
  // With nothing after the carets there is still one empty id, hence one entry. Only the end
  // marker gives an empty list.
  EXPECT_EQ(PlayerListRecord::Parse("7^^")->players.size(), 1u);
  EXPECT_THROW(PlayerListRecord::Parse("7"), base::RangeError);
  EXPECT_THROW(PlayerListRecord::Parse("x^^known"), base::FormatError);

  const auto value = PlayerValueRecord::Parse("a|known|3|4|5");
  EXPECT_EQ(value->text, "a");
  EXPECT_EQ(value->player->id, "known");
  EXPECT_EQ(value->valueB, 4);
  EXPECT_THROW(PlayerValueRecord::Parse("a|known|3"), base::RangeError);
}

TEST_F(WrapperRecords, AResultTextThatDoesNotParseGivesNoRecord) {
  EXPECT_THROW(SavedNameResult("save", "7"), base::RangeError);
  // This text lacks a second part too, yet it raises the format error, so the number is parsed
  // before the second part is fetched.
  EXPECT_THROW(SavedNameResult("save", "no bar"), base::FormatError);
  EXPECT_THROW(SavedDataResult("x|y"), base::FormatError);
  EXPECT_THROW(MatchResult(std::string_view("7")), base::RangeError);
  EXPECT_THROW(ServiceRecordB6("save", "a", "b", "not a date"), base::FormatError);
  const SavedNameResult named("save", "3|full");
  EXPECT_EQ(named.name, "save");
  EXPECT_EQ(named.Error()->Code(), 3);
  // An unknown id alone makes the result a failure, with code 0 and the fixed message.
  const PlayerResult failed(std::string("ghost"));
  EXPECT_EQ(failed.Error()->Code(), 0);
  EXPECT_EQ(failed.Error()->Message(), PlayerResult::kFailureMessage);
}

TEST_F(WrapperRecords, SavedDataLoadsReplaceThePayloadAndAFailedLoadChangesNothing) {
  const auto record = base::MakeShared<ServiceRecordB6>("save", "a", "b", "2026-05-06 07:08:09");
  std::vector<std::string> heard;
  record->dataLoaded += base::ValuesOnly([&heard](const base::Shared<SavedDataResult>& r) {
    heard.push_back(r->record ? *r->record->data : std::to_string(r->Error()->Code()));
  });
  // A failed load still raises the event but leaves the record without data.
  record->OnDataFailed("4|lost");
  EXPECT_FALSE(record->loaded);
  EXPECT_FALSE(record->data);
  // Bad Base64 throws before the event is raised, so the list of heard results has no entry for
  // it.
  EXPECT_THROW(record->OnDataLoaded("@@"), base::FormatError);
  record->OnDataLoaded("b25l");
  record->OnDataLoaded("dHdv");
  EXPECT_TRUE(record->loaded);
  EXPECT_EQ(heard, (std::vector<std::string>{"4", "one", "two"}));
}

TEST_F(WrapperRecords, BoardsSelectTheirMapsByBothScopes) {
  ScoreBoard board("b");
  board.SetEntry(base::MakeShared<ServiceRecordB>(10, 1, 0, 7, 0, "b", "known"));
  // The entry was stored with 7 and is found with 2, and GetEntries finds it with 9: such values
  // share one map, entriesOther.
  EXPECT_EQ(board.GetEntry(1, 2, 0)->value, 10);
  EXPECT_EQ(board.groupZero.entriesOther.Count(), 1);
  board.SetEntry(base::MakeShared<ServiceRecordB>(20, 2, 0, 7, 0, "b", "x"));
  // This entry has the same position 1 as the first, so it replaces the value 10 and two entries
  // remain.
  board.SetEntry(base::MakeShared<ServiceRecordB>(30, 1, 0, 7, 0, "b", "y"));
  const auto entries = board.GetEntries(9, 0);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->value, 30);
  EXPECT_FALSE(board.GetEntry(1, 7, 3));

  board.AddLocalEntry(base::MakeShared<ServiceRecordB>(1, 1, 0, 0, 0, "b", "me"));
  board.AddLocalEntry(base::MakeShared<ServiceRecordB>(2, 1, 0, 1, 0, "b", "me"));
  // Its scopes equal those of the first local entry, which it replaces. The new one goes to the
  // end, so the value 3 stands at index 1.
  board.AddLocalEntry(base::MakeShared<ServiceRecordB>(3, 1, 0, 0, 0, "b", "me"));
  ASSERT_EQ(board.localEntries.size(), 2u);
  EXPECT_EQ(board.localEntries[1]->value, 3);
  EXPECT_TRUE(board.localEntriesChanged);
  EXPECT_THROW(board.FindEntryForPlayer("x", 7, 0), base::ArgumentError);

  const ServiceRecordB score(12345, 1, 0, 0, 0, "b", "me");
  EXPECT_EQ(score.ValueTenths(), 1234.5f);
  EXPECT_EQ(ServiceRecordB(90, 1, 0, 0, 0, "b", "me").ValueAsSeconds(), base::TimeSpan::FromMinutes(1.5));
  // So many minutes do not fit in a time span, and the call throws instead of wrapping round.
  EXPECT_THROW(ServiceRecordB(INT64_MAX, 1, 0, 0, 0, "b", "me").ValueAsMinutes(), base::RangeError);

  board.CreateRequest(3, true);
  // A request number is taken once, even if the flag differs, and an error for a number with no
  // request, here 4, is refused.
  EXPECT_THROW(board.CreateRequest(3, false), base::ArgumentError);
  EXPECT_THROW(board.AddRequestError("1|x", 4), base::ArgumentError);
}

TEST_F(WrapperRecords, AnEmptyIdFindsTheFirstOpenSeatAndANamedOneOnlyKnownPlayers) {
  MatchRecord match;
  match.participants = {Seat("stranger"), Seat("known"), Seat("other"), Seat("me")};
  // An empty id means a seat whose player is not known. "stranger" and "other" both qualify, and
  // the first in the list wins.
  EXPECT_EQ(match.FindParticipant("")->playerId, "stranger");
  EXPECT_EQ(match.FindParticipant("known")->playerId, "known");
  // The seat is in the list, but a search by name succeeds only for known users.
  EXPECT_FALSE(match.FindParticipant("stranger"));
  EXPECT_THROW(match.LocalParticipant(), base::ArgumentError);
}

TEST_F(WrapperRecords, ASeatsNumberChangesOnlyForAKnownPlayer) {
  const auto open = Seat("stranger");
  // For an unknown player the new number is dropped without an error, and the 2 from the text
  // stays.
  open->SetNumberB(9);
  EXPECT_EQ(open->GetNumberB(), 2);
  const auto known = Seat("known");
  known->SetNumberB(9);
  EXPECT_EQ(known->GetNumberB(), 9);
  EXPECT_THROW(MatchParticipant("x", "1.5", "2", "2026-01-01 00:00:00", "2026-01-01 00:00:00"),
               base::FormatError);
  EXPECT_THROW(MatchParticipant("x", "1", "2", "someday", "2026-01-01 00:00:00"), base::FormatError);
}

TEST_F(WrapperRecords, IdRequestsKeepEachIdOnceAndTakeConsecutiveNumbers) {
  const auto first = base::MakeShared<IdListRequest>();
  const auto second = base::MakeShared<IdListRequest>();
  EXPECT_EQ(second->requestId, first->requestId + 1);
  const auto known = ServiceWrapperA::GetCachedValue("known");
  first->AddPlayers({known, known});
  // Of the four ids two remain, one "a" and one absent, so an absent id is kept and also counts
  // once.
  first->AddIds({"a", std::nullopt, "a", std::nullopt});
  EXPECT_EQ(first->playerIds, (std::vector<std::string>{"known"}));
  EXPECT_EQ(first->otherIds.size(), 2u);
  EXPECT_THROW(first->AddPlayers({known, nullptr}), base::ArgumentError);
  // Sending files this same object under its number in the pending requests, and a second Send is
  // then refused.
  first->Send();
  EXPECT_EQ(ServiceWrapperA::GetPendingRequests().at(first->requestId), first);
  EXPECT_THROW(first->Send(), base::ArgumentError);
}

}  // namespace
}  // namespace mobile
