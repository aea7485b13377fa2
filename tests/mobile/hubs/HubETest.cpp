/*
 * Tests hub E: its gated requests, its store of boards, entries and profiles, and the reader that
 * splits messages into fields. Requests go out while hub C is in state 3. Answers are parsed, put
 * into the store and then announced by events, which the fixture logs in heard. Boards and entries
 * are shared objects, so several tests check what a later message may change in them. A message
 * that does not read leaves one warning and the store as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/render/Bitmap.h"
#include "mobile/MobileCheck.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/ProfileTable.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/native/Separators.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class HubE : public HubsTest {
 protected:
  // The hub member is initialised before this body runs, so the Clear at the end also removes
  // calls made while the hub came up. The key is logged just for results that carry a board, since
  // an error may come without one.
  HubE() {
    SdkSettingsAsset::Instance().AutoLoadPictureA = false;
    SdkSettingsAsset::Instance().AutoLoadPictureB = false;
    SdkEventHubE::BoardReady() += base::ValuesOnly([this](const SdkBoardResult& result) {
      heard.push_back("board " + std::to_string(result.Code()) +
                      (result.Board ? " " + result.Board->Key : ""));
    });
    SdkEventHubE::BoardEntriesReady() += base::ValuesOnly([this](const SdkBoardResult& result) {
      heard.push_back("entries " + std::to_string(result.Code()) +
                      (result.Board ? " " + result.Board->Key : ""));
    });
    recorder->Clear();
  }
  static std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(kFieldSeparator) : "") + fields[i];
    return text;
  }

  SdkEventHubE& hub = *SdkEventHubE::Instance();
  std::vector<std::string> heard;
};

// Nine requests give eight calls: RequestTextsA with an empty list sends nothing, even in state 3.
// Numbers travel as text, down to the 64-bit minimum.
TEST_F(HubE, GatedRequestsGoOutOnlyInStateThree) {
  auto requests = [&] {
    hub.RequestB();
    hub.RequestH();
    hub.RequestTextC("c");
    hub.RequestTextIntA("n", -5);
    hub.RequestTextIntsB("i", 1, 2, 3);
    hub.RequestTextLongTextA("a", INT64_MIN, "b");
    hub.RequestTextsA({});
    hub.RequestTextsB({"x", "y"});
    hub.RemoveBoard("gone");
  };
  // Gives RemoveBoard something to remove: in states 0 to 2 the board must survive as well, not
  // just the native call be held back.
  hub.GetOrCreateBoard("gone");
  for (int state : {0, 1, 2}) {
    SdkEventHubC::SetState(state);
    requests();
  }
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(SdkEventHubE::GetBoards().size(), 1u);
  SdkEventHubC::SetState(3);
  requests();
  const std::string sep(kFieldSeparator);
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{"mainACall0F ", "BoardCallH ", R"(mainACallWithStringE t"c")",
                                      R"(BoardTextIntA t"n" t"-5")", R"(mainACallWith4B t"i" t"1" t"2" t"3")",
                                      R"(mainACallWith3 t"a" t"-9223372036854775808" t"b")",
                                      "BoardTextsB t\"x" + sep + "y\"", R"(BoardRemove t"gone")"}));
  EXPECT_TRUE(SdkEventHubE::GetBoards().empty());
  EXPECT_THROW(hub.RequestTextsA({"a" + sep}), base::ArgumentError);
  EXPECT_TRUE(hub.IsNativeAvailable());
}

// An entry takes value, position, span and scope in that order, and a slot is one position within
// a span and scope. The entry with value 2 has the same slot as the one with value 1 and replaces
// it, so p is no longer found. Span 7 with scope 5 lands in the table for span 2 and scope 0.
TEST_F(HubE, TheBoardStoreSelectsItsTablesAndOwnEntries) {
  const base::Shared<SdkBoard> board = hub.GetOrCreateBoard("b");
  EXPECT_EQ(hub.GetOrCreateBoard("b"), board);
  EXPECT_EQ(SdkEventHubE::GetBoards().size(), 1u);
  board->PutEntry(base::MakeShared<SdkBoardEntry>(1, 4, 0, 1, "b", "p", ""));
  board->PutEntry(base::MakeShared<SdkBoardEntry>(2, 4, 0, 1, "b", "q", ""));
  board->PutEntry(base::MakeShared<SdkBoardEntry>(3, 4, 7, 5, "b", "r", ""));
  EXPECT_EQ(board->GetEntry(4, 0, 1)->Value, 2);
  EXPECT_EQ(board->ScopeZeroTables.Tables2.Count(), 1);
  EXPECT_EQ(board->FindEntryByProfile("r", 2, 0)->Value, 3);
  EXPECT_EQ(board->FindEntryByProfile("p", 0, 1), nullptr);
  std::vector<base::Shared<SdkBoardEntry>> copy = board->GetEntries(0, 1);
  // Emptying the returned vector must not empty the board's own table.
  copy.clear();
  EXPECT_EQ(board->GetEntries(0, 1).size(), 1u);

  const auto ownA = base::MakeShared<SdkBoardEntry>(10, 1, 1, 0, "b", "me", "");
  const auto ownB = base::MakeShared<SdkBoardEntry>(11, 1, 2, 0, "b", "me", "");
  const auto ownC = base::MakeShared<SdkBoardEntry>(12, 1, 1, 0, "b", "me", "");
  board->SetOwnEntries({ownA, ownB});
  // ownC has the span and scope of ownA, 1 and 0, so ownA drops out and ownC goes to the end.
  board->ReplaceOwnEntry(ownC);
  EXPECT_EQ(board->OwnEntries, (std::vector<base::Shared<SdkBoardEntry>>{ownB, ownC}));
  EXPECT_TRUE(board->OwnEntriesChanged);

  const SdkBoardEntry entry(12345, 0, 0, 0, "b", "p", "");
  EXPECT_EQ(entry.ValueHundredths(), 123.45f);
  EXPECT_EQ(entry.ValueDuration().count(), 12345);
  EXPECT_EQ(SdkBoardInfo("k", "n", "c", "1", "2", "9", "0").Order, 2);
  EXPECT_EQ(SdkBoardInfo("k", "n", "c", "1", "2", "1", "3").Format, SdkEnumE::Timed);
}

// A request is complete once six parts have come, one for each of three spans in two scopes. Part
// 5 has span 5 % 3 = 2, scope 5 / 3 = 1 and value 105. Until the sixth part no event is raised.
TEST_F(HubE, SixOwnEntryPartsCompleteARequest) {
  SdkEventHubC::SetState(3);
  const base::Shared<SdkBoard> board = hub.GetOrCreateBoard("b");
  ASSERT_TRUE(hub.RequestOwnEntries(*board));
  ASSERT_TRUE(hub.RequestOwnEntries(*board));
  EXPECT_EQ(CallList(), (std::vector<std::string>{R"(mainACallWith2 t"b" i1)", R"(mainACallWith2 t"b" i2)"}));
  for (int part = 0; part < 6; ++part) {
    EXPECT_TRUE(heard.empty());
    Send(hub, "OnOwnEntry",
         Join({"0", "b", "1", std::to_string(part % 3), std::to_string(part / 3), std::to_string(100 + part),
               std::to_string(part), "x"}));
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"board 0 b"}));
  ASSERT_EQ(board->OwnEntries.size(), 6u);
  EXPECT_EQ(board->OwnEntries[5]->Value, 105);
  EXPECT_EQ(board->OwnEntries[5]->Scope, 1);
  EXPECT_EQ(board->OwnEntries[5]->ProfileId, "");  // no own profile yet

  heard.clear();
  // Five good parts and then an error: the board is announced at once with code 4, and the five
  // parts are dropped, so the entries from request 1 remain.
  for (int part = 0; part < 5; ++part) Send(hub, "OnOwnEntry", Join({"0", "b", "2", "0", "0", "7", "0", ""}));
  Send(hub, "OnOwnEntry", Join({"4", "b", "2"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"board 4 b"}));
  EXPECT_EQ(board->OwnEntries[5]->Value, 105);

  // An unknown request number, an unknown board, a value that is no number and a text that is too
  // short. None of them may create a board, as the count below shows.
  for (const std::string& text : {Join({"0", "b", "9", "0", "0", "1", "0", ""}), Join({"0", "other", "1"}),
                                  Join({"0", "b", "1", "0", "0", "x", "0", ""}), Join({"0", "b"})}) {
    warnings.clear();
    Send(hub, "OnOwnEntry", text);
    EXPECT_EQ(warnings.size(), 1u) << text;
  }
  EXPECT_EQ(SdkEventHubE::GetBoards().size(), 1u);
}

// An empty message writes two log lines and raises nothing. An error code still comes with its
// board. With AutoRequestOwnEntries on and hub C in state 3, the board is held back and a request
// for own entries goes out instead.
TEST_F(HubE, ABoardMessageWaitsForOwnEntriesOnlyWhenTheyAreAskedFor) {
  lines.clear();
  Send(hub, "OnBoardMessage", std::string(""));
  EXPECT_EQ(lines.size(), 2u);
  Send(hub, "OnBoardMessage", Join({"0", "b", "ignored"}));
  Send(hub, "OnBoardMessage", Join({"6", "c"}));
  SdkSettingsAsset::Instance().AutoRequestOwnEntries = true;
  Send(hub, "OnBoardMessage",
       Join({"0", "d"}));  // hub C is not ready: no request, so the board comes at once
  EXPECT_EQ(heard, (std::vector<std::string>{"board 0 b", "board 6 c", "board 0 d"}));
  SdkEventHubC::SetState(3);
  recorder->Clear();
  Send(hub, "OnBoardMessage", Join({"0", "e"}));
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(CallList(), (std::vector<std::string>{R"(mainACallWith2 t"e" i1)"}));
}

// The text has five leading pieces (code, span, scope, key, name) and then nine for each entry,
// from value and position through the profile to the extra text. The entry goes into the tables
// and its profile into the profile store. If that profile is the player's, the entry is added to
// the own entries too.
TEST_F(HubE, BoardEntriesFillTablesProfilesAndOwnEntries) {
  const std::string set(kFlagSetText);
  Send(hub, "OnBoardEntries",
       Join({"0", "1", "0", "b", "Board", "5", "1", "p1", "P", "", "", set, "", "e1"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"entries 0 b"}));  // no own profile: nothing is the player's
  const base::Shared<SdkBoard> board = hub.GetOrCreateBoard("b");
  EXPECT_TRUE(board->OwnEntries.empty());
  EXPECT_TRUE(hub.FindProfile("p1")->FlagA);
  EXPECT_FALSE(hub.FindProfile("p1")->FlagB);

  Send(hub, "OnOwnProfile", Join({"me", "Me", "", "", "", "", "extra"}));
  EXPECT_EQ(hub.OwnProfileExtra(), "extra");
  // The marker stands where the next value would be and ends the list, so "junk" is not read. The
  // name is updated, and position 2 joins position 1 from the first message rather than replacing
  // it.
  Send(hub, "OnBoardEntries",
       Join({"0", "1", "0", "b", "Renamed", "-9223372036854775808", "2", "me", "Me", "", "", "", "", "e2",
             std::string(kListEnd), "junk"}));
  EXPECT_EQ(board->Name, "Renamed");
  ASSERT_EQ(board->OwnEntries.size(), 1u);
  EXPECT_EQ(board->OwnEntries[0]->Value, INT64_MIN);
  EXPECT_EQ(board->GetEntries(1, 0).size(), 2u);
  EXPECT_EQ(board->GetEntry(2, 1, 0)->Profile(), hub.OwnProfile());

  heard.clear();
  Send(hub, "OnBoardEntries", Join({"3"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"entries 3"}));
  for (const std::string& text :
       {Join({"0", "1", "0", "new", "N", "5", "1", "p2", "P", "", "", "", "", "e", "6", "1"}),
        Join({"0", "x", "0", "new", "N"}),
        Join({"0", "1", "0", "new", "N", "5.5", "1", "p3", "", "", "", "", "", ""})}) {
    warnings.clear();
    Send(hub, "OnBoardEntries", text);
    EXPECT_EQ(warnings.size(), 1u) << text;
  }
  // The second entry of the first text breaks off after its value and place: 16 pieces, the 17th missing.
  warnings.clear();
  Send(hub, "OnBoardEntries",
       Join({"0", "1", "0", "new", "N", "5", "1", "p2", "P", "", "", "", "", "e", "6", "1"}));
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "SdkEventHubE.OnBoardEntries ignored a malformed message: SdkEventHubE.OnBoardEntries: "
                "the text has 16 pieces, piece 17 is missing"}));
  // FindBoard is used because GetOrCreateBoard would make the board it looks for. With p2 absent
  // as well, although its entry was complete, this shows that nothing is stored until the whole
  // text has been read.
  EXPECT_EQ(SdkEventHubE::FindBoard("new"), nullptr);
  EXPECT_EQ(hub.FindProfile("p2"), nullptr);
  EXPECT_EQ(heard.size(), 1u);
}

// Each page fills the same slot: position 3, span 7, scope 1. The store must put a new entry
// object there instead of rewriting the old one, or a caller's held entry, and the player's own
// one, would change under them.
TEST_F(HubE, ANewPageReplacesEntriesWithoutChangingOnesStillHeld) {
  auto page = [&](const std::string& value, const std::string& id, const std::string& extra) {
    Send(hub, "OnBoardEntries", Join({"0", "7", "1", "b", "B", value, "3", id, "", "", "", "", "", extra}));
  };
  page("10", "p1", "first");
  const base::Shared<SdkBoard> board = hub.GetOrCreateBoard("b");
  const base::Shared<SdkBoardEntry> held = board->GetEntry(3, 7, 1);
  page("20", "p2", "second");
  const base::Shared<SdkBoardEntry> second = board->GetEntry(3, 7, 1);
  EXPECT_NE(second, held);
  EXPECT_EQ(held->Value, 10);
  EXPECT_EQ(held->ProfileId, "p1");
  EXPECT_EQ(held->Extra, "first");

  Send(hub, "OnOwnProfile", Join({"me", "Me", "", "", "", "", ""}));
  page("30", "me", "mine");
  page("40", "p3", "third");  // the player's entry stays as it was in the own entries
  ASSERT_EQ(board->OwnEntries.size(), 1u);
  EXPECT_EQ(board->OwnEntries[0]->Value, 30);
  EXPECT_EQ(board->OwnEntries[0]->ProfileId, "me");
  // Spans 7 and 2 share one table, so both lookups give the same entry, which still reports span
  // 7.
  for (const base::Shared<SdkBoardEntry>& entry : {board->GetEntry(3, 7, 1), board->GetEntry(3, 2, 1)}) {
    EXPECT_EQ(entry->Value, 40);
    EXPECT_EQ(entry->ProfileId, "p3");
    EXPECT_EQ(entry->Extra, "third");
    EXPECT_EQ(entry->BoardKey, "b");
    EXPECT_EQ(entry->Span, 7);
    EXPECT_EQ(entry->Scope, 1);
    EXPECT_EQ(entry->Position, 3);
  }
  EXPECT_EQ(board->ScopeOneTables.Tables2.Count(), 1);
}

// 7919 shares no factor with 100000, so the 3000 ids are all different but far from sorted: id0,
// id7919, id15838 and so on. The walk at the end must follow arrival order, not id order.
TEST_F(HubE, ThousandsOfProfilesAreFoundByIdAndWalkedInTheOrderTheyCame) {
  constexpr int kProfiles = 3000;
  std::string text = "0";
  for (int i = 0; i < kProfiles; ++i) {
    // The empty first field puts a separator in front of each profile, which joins it to the text
    // before.
    text += Join({"", "id" + std::to_string(i * 7919 % 100000), "Name " + std::to_string(i), "", "", "", ""});
  }
  Send(hub, "OnProfiles", text);
  // id0 is already known and keeps its first name. The empty id is a valid key of its own, hence
  // one more profile than kProfiles.
  Send(hub, "OnProfiles", Join({"0", "id0", "Second", "", "", "", "", "", "Empty id", "", "", "", ""}));
  EXPECT_EQ(hub.Profiles().Count(), kProfiles + 1);
  for (int i = 0; i < kProfiles; ++i) {
    const base::Shared<SdkProfile> profile = hub.FindProfile("id" + std::to_string(i * 7919 % 100000));
    ASSERT_TRUE(profile) << i;
    EXPECT_EQ(profile->Name, "Name " + std::to_string(i));
  }
  EXPECT_EQ(hub.FindProfile("")->Name, "Empty id");
  // Lookup is exact: case counts, spaces are not trimmed and a prefix does not match.
  for (const std::string id : {"id1", "id", "Id0", "id0 "}) EXPECT_EQ(hub.FindProfile(id), nullptr) << id;
  // Backwards, in strides, each followed by a near miss of the id that came after it.
  for (int i = kProfiles - 1; i >= 0; i -= 3) {
    const base::Shared<SdkProfile> profile = hub.FindProfile("id" + std::to_string(i * 7919 % 100000));
    ASSERT_TRUE(profile) << i;
    EXPECT_EQ(profile->Name, "Name " + std::to_string(i));
    const std::string next = "id" + std::to_string((i + 1) * 7919 % 100000);
    // One miss is a character longer than a real id, the other has the right length but a wrong
    // last character, so comparing just the beginning or the length would not be enough.
    for (const std::string& miss : {next + " ", next.substr(0, next.size() - 1) + "x"}) {
      EXPECT_EQ(hub.FindProfile(miss), nullptr) << miss;
    }
  }
  int place = 0;
  for (const ProfileTable::Entry& entry : hub.Profiles()) {
    const std::string id = place < kProfiles ? "id" + std::to_string(place * 7919 % 100000) : "";
    EXPECT_EQ(entry.id, id);
    EXPECT_EQ(entry.profile->Id, id);
    ++place;
  }
  EXPECT_EQ(place, kProfiles + 1);
}

// Field lengths around the sixteen and sixty-four characters that the reader compares at once, so that
// separators fall at every offset of a block, and whole blocks hold none.
TEST_F(HubE, EveryFieldOfAMessageIsReadWhereverItsSeparatorLies) {
  std::vector<std::string> fields;
  for (int length : {0, 1, 7, 8, 9, 0, 0, 15, 16, 17, 3, 31, 0, 63, 0, 64, 65, 2, 0, 127, 128, 129, 1}) {
    std::string field;
    // Every second byte is 0xFC, so the reader also meets bytes with the top bit set, not just
    // letters.
    for (int i = 0; i < length; ++i) field += static_cast<char>(i % 2 ? 0xFC : 'a' + i % 26);
    fields.push_back(field);
  }
  // Dropping one more leading field each time moves the separators that remain to new offsets.
  // Reading past the last field must throw rather than return an empty text, since an empty last
  // field is valid.
  for (size_t start = 0; start < fields.size(); ++start) {
    const std::vector<std::string> expected(fields.begin() + static_cast<std::ptrdiff_t>(start),
                                            fields.end());
    const std::optional<std::string> message = Join(expected);
    FieldReader reader(message, "test");
    for (const std::string& field : expected) EXPECT_EQ(reader.Next(), field) << start;
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.Next(), base::RangeError);
  }
  // An empty message holds one empty field, not zero.
  const std::optional<std::string> empty = "";
  FieldReader reader(empty, "test");
  EXPECT_EQ(reader.Next(), "");
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(HubE, ProfilesTextsAndItemsKeepTheirRules) {
  std::vector<std::string> texts;
  SdkEventHubE::TextsReady() += base::ValuesOnly([&](const std::vector<std::string>& list) { texts = list; });
  int itemEvents = 0;
  SdkEventHubE::ItemsReady() += base::ValuesOnly([&](const std::vector<SdkHubEItem>&) { ++itemEvents; });
  // The second profile with id "a" is ignored, and the id is listed once.
  Send(hub, "OnProfiles", Join({"0", "a", "First", "", "", "", "", "a", "Second", "", "", "", ""}));
  EXPECT_EQ(hub.FindProfile("a")->Name, "First");
  EXPECT_EQ(hub.ListedProfileIds(), (std::vector<std::string>{"a"}));
  // In this message the end marker is skipped and reading goes on, unlike in board entries, where
  // it ends the list.
  Send(hub, "OnTexts", Join({"a", std::string(kListEnd), "b"}));
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
  Send(hub, "OnItems", Join({"i", "t", "9223372036854775807", "-1", "c", "2147483647"}));
  ASSERT_EQ(hub.Items().size(), 1u);
  EXPECT_EQ(hub.FindItem("i")->Count, INT32_MAX);
  warnings.clear();
  Send(hub, "OnItems", Join({"i", "t", "1", "1", "c"}));
  EXPECT_EQ(hub.Items().size(), 1u);  // a list that does not read replaces nothing
  // An empty text is refused here, while OnItems takes it as an empty list and clears the items.
  // ItemsReady is raised once over the four item messages.
  Send(hub, "OnItemsReceived", std::string(""));
  EXPECT_EQ(warnings.size(), 2u);
  Send(hub, "OnItems", std::string(""));
  EXPECT_TRUE(hub.Items().empty());
  EXPECT_EQ(itemEvents, 1);
}

TEST_F(HubE, CardListsStopAtTheEndMarkerAndReadTheirDetail) {
  std::vector<std::string> fields = {"a",    "b", "3", "u", "v", "e",
                                     "TRUE", "d", "1", "2", "3", std::string(kListEnd)};
  // A card with detail takes 11 pieces, so 22 leaves room for a second one. Only the marker at
  // index 11 keeps the reader from parsing the x pieces as a card.
  fields.resize(22, "x");
  const auto cards = SdkEventHubE::ParseCardList(fields, 0);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->Number, 3);
  ASSERT_TRUE(cards[0]->Detail);
  EXPECT_EQ(cards[0]->Detail->Text, "d");
  EXPECT_EQ(cards[0]->Detail->C, 3);
  EXPECT_FALSE(SdkEventHubE::ParseCard({"a", "b", "3", "u", "v", "e", "false"}, 0)->Detail);
  // The flag promises four detail pieces and two follow. With a false flag, as above, seven pieces
  // are a whole card.
  EXPECT_ANY_THROW(SdkEventHubE::ParseCard({"a", "b", "3", "u", "v", "e", "true", "d", "1"}, 0));
}

TEST_F(HubE, HubCPreparesTheBoardHubWhenItWakes) {
  lines.clear();
  // Called for its effect: waking hub C must log the board hub's prepare line before any other and
  // bring up the companion hub.
  SdkEventHubC::Instance();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], SdkEventHubE::kPrepareLine);
  EXPECT_TRUE(SdkCompanionHub::HasInstance());
}

TEST_F(HubE, APictureGoesAsPngBase64) {
  SdkEventHubC::SetState(3);
  recorder->Clear();
  // The native argument order differs from this one: 1, d, 2, the picture, c, with both numbers as
  // text. State 3 is set first, as for the other requests.
  hub.SendPicture(1, 2, engine::Texture2D::Create(engine::Bitmap(4, 3)), "c", "d");
  ASSERT_EQ(recorder->Calls().size(), 1u);
  const engine::JavaArguments& arguments = recorder->Calls()[0].arguments;
  EXPECT_EQ(arguments[0].As<std::string>(), "1");
  EXPECT_EQ(arguments[1].As<std::string>(), "d");
  EXPECT_EQ(arguments[2].As<std::string>(), "2");
  EXPECT_EQ(PythonDecode("base64-png", arguments[3].As<std::string>() + "\n"), "4x3\n");
  EXPECT_EQ(arguments[4].As<std::string>(), "c");
}

}  // namespace
}  // namespace mobile
