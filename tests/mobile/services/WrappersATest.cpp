#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/services/OfflineValueQueue.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA2.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"
#include "mobile/services/wrappers/ServiceWrapperA4.h"
#include "mobile/settings/SdkSettings.h"
#include "support/Python.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

class WrappersA : public HubsTest {
 protected:
  WrappersA() {
    engine::Application::SetEditor(true);
    ServiceWrapperA::EnsureRunner();
  }

  /// Delivers a text to the runner of the game service, as the phone does.
  static void ToRunner(std::string_view method, const std::string& text) {
    engine::GameObject::Find(ServiceWrapperA::kRunnerName)->SendMessage(method, base::Value(text));
  }
  template <class T>
  static void To(std::string_view method, const std::string& text) {
    T::Instance()->GetGameObject().SendMessage(method, base::Value(text));
  }

  static ServiceSettingsAssetA& Settings() { return ServiceSettingsAssetA::Instance(); }

  /// Every event raised, as one line each.
  std::vector<std::string> events;
  /// The last result of each kind of event.
  base::Shared<CodeMessageResultList> lastResult;
  base::Shared<ServiceRecordB1> lastBoard;
};

std::string ResultText(const base::Shared<CodeMessageResultList>& result) {
  if (result->IsSuccess()) return "ok";
  return fmt::format("{}|{}", result->Error()->Code(), result->Error()->Message());
}

TEST_F(WrappersA, AScriptedSessionThroughEveryHandlerGivesTheEventsAndState) {
  Settings().storeValuesLocally = true;
  Settings().queueWhenOffline = true;
  auto& a = ServiceWrapperA::SignInFinished();
  a += base::ValuesOnly(
      [this](const base::Shared<CodeMessageResultList>& r) { events.push_back("signIn " + ResultText(r)); });
  ServiceWrapperA::UserLoaded() += base::ValuesOnly([this](const base::Shared<UserArgs>& r) {
    events.push_back("user " + (r->player ? r->player->id : "failed " + r->detail.value_or("")));
  });
  ServiceWrapperA::UserIdsLoaded() += base::ValuesOnly(
      [this](const base::Shared<CodeMessageResultList>& r) { events.push_back("userIds " + ResultText(r)); });
  ServiceWrapperA::NamedValuesLoaded() += base::ValuesOnly(
      [this](const base::Shared<CodeMessageResultList>& r) { events.push_back("values " + ResultText(r)); });
  ServiceWrapperA::NamedValueUpdated() += base::ValuesOnly([this](const base::Shared<NamedValueArgs>& r) {
    events.push_back(fmt::format("value {} {}", r->record->id, r->record->value));
  });
  ServiceWrapperA::EntryScoresLoaded() += base::ValuesOnly([this](const base::Shared<ServiceRecordB1>& r) {
    events.push_back("scores " + r->board->Id() + " " + ResultText(r));
  });
  ServiceWrapperA::EntryRequestFinished() += base::ValuesOnly([this](const base::Shared<ServiceRecordB1>& r) {
    events.push_back("request " + r->board->Id() + " " + ResultText(r));
  });
  ServiceWrapperA::EntryRequestFinishedAlt() +=
      base::ValuesOnly([this](const base::Shared<ServiceRecordB1>& r) {
        events.push_back("requestAlt " + r->board->Id() + " " + ResultText(r));
      });
  ServiceWrapperA::GroupsLoaded() += base::ValuesOnly(
      [this](const base::Shared<CodeMessageResultList>& r) { events.push_back("groups " + ResultText(r)); });
  ServiceWrapperA::CommandFinished() += base::ValuesOnly(
      [this](const base::Shared<CodeMessageResultList>& r) { events.push_back("command " + ResultText(r)); });
  ServiceWrapperA::DataRecordLoaded() += base::ValuesOnly([this](const base::Shared<DataRecordArgs>& r) {
    events.push_back(fmt::format("data {} {} {} {}", r->text.value_or("-"), base::ToHex(r->first),
                                 base::ToHex(r->second), r->number));
  });
  ServiceWrapperA::NoticeReceived() += base::ValuesOnly([this] { events.push_back("notice"); });

  // Offline, a submitted value waits in the preferences until the player signs in.
  engine::Application::SetScriptedReachability(engine::NetworkReachability::NotReachable);
  ServiceWrapperA::SubmitNumber(12.5f, "coins");
  EXPECT_EQ(OfflineValueQueue::Load(), "coins=12.5");
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("coins"), 12.5f);

  ToRunner("OnSignInSucceeded", "me|Me First|Me Second");
  ASSERT_TRUE(ServiceWrapperA::GetLocalUser());
  EXPECT_EQ(ServiceWrapperA::GetLocalUser()->nameA, "Me First");
  EXPECT_FALSE(ServiceWrapperA::GetCachedValue("me"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfflineValueQueue::kPreferenceKey));
  EXPECT_TRUE(std::ranges::count(lines, "Service value: coins"));

  ToRunner("OnSignInFailed", "7|refused");
  ToRunner("OnUserLoaded", "me|Second|First");
  EXPECT_EQ(ServiceWrapperA::GetLocalUser(), ServiceWrapperA::GetCachedValue("me"));
  EXPECT_EQ(ServiceWrapperA::GetLocalUser()->nameA, "First");
  EXPECT_EQ(ServiceWrapperA::GetLocalUser()->nameB, "Second");
  ToRunner("OnUserLoaded", "friend|F2|F1");
  ToRunner("OnUserFailed", "ghost");
  ToRunner("OnUserIdsLoaded", "me|friend|");
  EXPECT_EQ(ServiceWrapperA::GetUserIds(), (std::vector<std::string>{"me", "friend", ""}));
  ToRunner("OnUserIdsFailed", "2|offline");

  ToRunner("OnNamedValuesLoaded", "");
  EXPECT_FALSE(ServiceWrapperA::AreNamedValuesLoaded());
  ToRunner("OnNamedValuesLoaded", "gold|Gold|120|silver|Silver|3.5");
  EXPECT_TRUE(ServiceWrapperA::AreNamedValuesLoaded());
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("gold"), 100);
  ToRunner("OnNamedValueUpdated", "gold|50");
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("gold"), 100);
  EXPECT_EQ(ServiceWrapperA::GetNamedValue("gold")->value, 50);
  EXPECT_EQ(ServiceWrapperA::GetNamedValue("gold")->caption, "Gold");
  EXPECT_EQ(ServiceWrapperA::GetNamedNumber("silver"), 3.5f);
  ToRunner("OnNamedValuesFailed", "1|no values");

  // Scores: scope A 0, scope B 1; the local player's score is also the board's own.
  ToRunner("OnEntryScoresLoaded", "hall^^0^^1^^me^^500^^1^^7^^friend^^400^^2^^8");
  const auto board = ServiceWrapperA::GetEntry("hall");
  EXPECT_EQ(board->groupOther.entries0.Count(), 2);
  ASSERT_TRUE(board->FindLocalEntry(0, 1));
  EXPECT_EQ(board->FindLocalEntry(0, 1)->value, 500);
  EXPECT_EQ(board->GetEntry(2, 0, 1)->playerId, "friend");
  EXPECT_EQ(board->FindEntryForPlayer("friend", 0, 1)->context, 8);

  // Six parts of a local request: five entries and a failed part end with the failure, entries kept.
  board->CreateRequest(41, true);
  for (int part = 0; part < 5; ++part)
    ToRunner("OnEntryInfoLoaded", fmt::format("hall^^{}^^{}^^41^^{}^^{}^^0^^9^^Hall^^All time", part % 3,
                                              part / 3, 1000 + part, part + 1));
  ToRunner("OnEntryRequestText", "hall^^0^^0^^41^^5|timed out");
  EXPECT_EQ(board->info->infoNumber, 9);
  EXPECT_EQ(board->info->caption, "Hall");
  EXPECT_EQ(board->localEntries.size(), 1u);
  // Six entries replace the local entries, in arrival order, and report on the second event.
  board->CreateRequest(42, false);
  for (int part = 0; part < 6; ++part)
    ToRunner("OnEntryInfoLoaded", fmt::format("hall^^{}^^{}^^42^^{}^^{}^^0^^9^^Hall^^Week", part % 3,
                                              part / 3, 2000 + part, part + 1));
  ASSERT_EQ(board->localEntries.size(), 6u);
  EXPECT_EQ(board->localEntries[5]->value, 2005);
  EXPECT_EQ(board->localEntries[5]->playerId, "me");
  ToRunner("OnEntryScoresFailed", "hall^^0^^1^^3|no scores");
  ToRunner("OnEntryRequestFailed", "hall^^0^^6|refused");

  // Groups: the seventh part is no group; items come in threes to the group of the key.
  ToRunner("OnGroupsLoaded", "First|g1|one|Second|g2|two|extra");
  ASSERT_EQ(ServiceWrapperA::GetGroups().size(), 2u);
  std::vector<std::string> sets;
  for (const auto& group : ServiceWrapperA::GetGroups())
    group->setLoaded += base::ValuesOnly([&sets](const base::Shared<ScoreBoardSetResult>& r) {
      sets.push_back(r->set->id + " " + ResultText(r) + " " + std::to_string(r->set->boards.size()));
    });
  ToRunner("OnGroupItemsLoaded", "g1|Day|daily|b1|Week|weekly|b2");
  ToRunner("OnGroupItemsLoaded", "g9|Day|daily|b1");
  ToRunner("OnGroupItemsFailed", "g2");
  EXPECT_EQ(sets, (std::vector<std::string>{"g1 ok 2", "g2 0|no message 0"}));
  EXPECT_EQ(ServiceWrapperA::GetGroups()[0]->boards[1]->id, "b2");
  ToRunner("OnGroupsFailed", "");

  ToRunner("OnCommandSucceeded", "");
  ToRunner("OnCommandFailed", "4|busy");
  ToRunner("OnDataRecordLoaded", "save|1,2,255| 3 |9000000000");
  ToRunner("OnDataRecordFailed", "8|lost");
  ToRunner("OnNotice", "");
  ToRunner("OnWaitRequested", "soon");

  EXPECT_EQ(events, (std::vector<std::string>{
                        "signIn ok",
                        "signIn 7|refused",
                        "user me",
                        "user friend",
                        "user failed ghost",
                        "userIds ok",
                        "userIds 2|offline",
                        "values ok",
                        "values ok",
                        "value gold 50",
                        "values 1|no values",
                        "scores hall ok",
                        "request hall 5|timed out",
                        "requestAlt hall ok",
                        "scores hall 3|no scores",
                        "request hall 6|refused",
                        "groups ok",
                        "groups 0|no message",
                        "command ok",
                        "command 4|busy",
                        "data save 0102ff 03 9000000000",
                        "data -   0",
                        "notice",
                    }));
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(WrappersA, RoomJoinsAndLeavesAreKeptByIdAlsoForUnknownUsers) {
  ToRunner("OnUserLoaded", "friend|F2|F1");
  auto& rooms = *ServiceWrapperA3::Instance();
  std::vector<std::string> seen;
  ServiceWrapperA3::RoomReady() += base::ValuesOnly([&seen](const base::Shared<RoomArgs>& r) {
    seen.push_back(r->room ? fmt::format("room {} {}", r->room->state, r->room->members.size())
                           : "room failed " + r->Error()->Message());
  });
  ServiceWrapperA3::MemberChanged() +=
      base::ValuesOnly([&seen](const base::Shared<ServiceRecordB4>& user, bool in) {
        seen.push_back(fmt::format("member {} {}", user ? user->id : "none", in));
      });
  ServiceWrapperA3::DataReceived() +=
      base::ValuesOnly([&seen](const base::Shared<ServiceRecordB4>& user, const base::Bytes& data) {
        seen.push_back(fmt::format("data {} {}", user ? user->id : "none", data));
      });
  ServiceWrapperA3::ValueReceived() += base::ValuesOnly([&seen](const base::Shared<IntValueArgs>& r) {
    seen.push_back(r->IsSuccess() ? fmt::format("value {}", r->value) : "value failed");
  });
  ServiceWrapperA3::RoomClosed() += base::ValuesOnly([&seen](const base::Shared<CodeMessageResult>& r) {
    seen.push_back(fmt::format("closed {}", r->Code()));
  });
  ServiceWrapperA3::MemberStatusChanged() +=
      base::ValuesOnly([&seen](const base::Shared<ServiceRecordB4>&, RoomMemberStatus status,
                               const base::Shared<ServiceRoomRecord>& room) {
        seen.push_back(fmt::format("status {} {}", static_cast<int>(status), room->state));
      });

  To<ServiceWrapperA3>("OnRoomReady", "2^^friend,stranger,#end,later");
  ASSERT_TRUE(rooms.GetRoom());
  EXPECT_EQ(rooms.GetRoom()->members[0]->id, "friend");
  EXPECT_FALSE(rooms.GetRoom()->members[1]);
  To<ServiceWrapperA3>("OnMemberChanged", "friend|True");
  To<ServiceWrapperA3>("OnMemberChanged", "stranger|true");
  To<ServiceWrapperA3>("OnMemberChanged", "stranger| FALSE ");
  EXPECT_EQ(rooms.GetMemberMap().Keys(), (std::vector<std::string>{"friend"}));
  To<ServiceWrapperA3>("OnMemberStatus", "friend|3");
  To<ServiceWrapperA3>("OnDataReceived", "friend|aGk=");
  To<ServiceWrapperA3>("OnValueReceived", "-12");
  To<ServiceWrapperA3>("OnValueFailed", "1|x");
  To<ServiceWrapperA3>("OnRoomUpdated", "0^^#end");
  EXPECT_FALSE(rooms.GetRoom());
  To<ServiceWrapperA3>("OnMemberStatus", "friend|3");
  To<ServiceWrapperA3>("OnRoomFailed", "5|full");
  To<ServiceWrapperA3>("OnRoomReady", "1^^friend");
  To<ServiceWrapperA3>("OnRoomClosed", "nonsense");
  EXPECT_FALSE(rooms.GetRoom());
  To<ServiceWrapperA3>("OnRoomClosed", "0|bye");
  EXPECT_EQ(seen, (std::vector<std::string>{"room 2 2", "member friend true", "member none true",
                                            "member none false", "status 3 2", "data friend hi", "value -12",
                                            "value failed", "room failed full", "room 1 1", "closed 0"}));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(WrappersA, MatchesLoadedReplaceTheFiledMatchesOnlyWhenTheWholeMessageReads) {
  auto& service = *ServiceWrapperA4::Instance();
  int loads = 0;
  ServiceWrapperA4::MatchesLoaded() +=
      base::ValuesOnly([&loads](const base::Shared<MatchListArgs>&) { ++loads; });
  const std::string good = "m1|4294967297|L|2026-01-02 03:04:05|aGk=|";
  To<ServiceWrapperA4>("OnMatchesLoaded", good + "^^#end");
  ASSERT_TRUE(service.GetMatch("m1"));
  EXPECT_EQ(service.GetMatch("m1")->number, 1);
  EXPECT_EQ(service.GetMatch("m1")->DataAsText(), "hi");

  // The second match's data is no Base64: nothing changes, and the first match stays filed.
  To<ServiceWrapperA4>("OnMatchesLoaded", "m2|0|L|2026-01-02 03:04:05|aGk=|^^m3|0|L|2026-01-02 03:04:05|*|");
  EXPECT_EQ(service.GetMatchMap().Keys(), (std::vector<std::string>{"m1"}));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(warnings.size(), 1u);

  To<ServiceWrapperA4>("OnMatchesLoaded", "");
  EXPECT_EQ(service.GetMatchMap().Count(), 0);
  EXPECT_EQ(loads, 2);

  std::vector<std::string> seen;
  ServiceWrapperA4::MatchDataChanged() += base::ValuesOnly([&seen](const base::Shared<MatchDataArgs>& r) {
    seen.push_back(r->match ? r->match->DataAsText() : r->Error()->Message());
  });
  ServiceWrapperA4::MatchRemovedA() += base::ValuesOnly(
      [&seen](const base::Shared<MatchRemovedArgs>& r) { seen.push_back("removed " + r->text); });
  To<ServiceWrapperA4>("OnMatchDataChanged", "m9");
  To<ServiceWrapperA4>("OnMatchStored", good);
  To<ServiceWrapperA4>("OnMatchDataChanged", "m1|b2s=");
  To<ServiceWrapperA4>("OnMatchRemovedANotice", "m1");
  EXPECT_TRUE(service.GetMatch("m1"));
  To<ServiceWrapperA4>("OnMatchRemovedA", "m1");
  To<ServiceWrapperA4>("OnMatchRemovedA", "m1");
  EXPECT_FALSE(service.GetMatch("m1"));
  EXPECT_EQ(seen, (std::vector<std::string>{"No match is filed under \"m9\"", "ok", "removed m1",
                                            "removed m1", "removed m1"}));
}

TEST_F(WrappersA, TwoHundredMatchesFromPythonParseAndDumpAsTheirLists) {
  TempFolder folder;
  const auto made = folder.Path() / "matches";
  const std::string checks = std::string(MOBILE_CHECKS) + "/matches.py";
  std::string printed;
  ASSERT_EQ(RunPython({checks, "make", "30", "200", made.string()}, &printed), 0) << printed;
  const std::string text = base::ReadFile(made);
  const size_t lineEnd = text.find('\n');
  for (const std::string& id : base::Split(text.substr(0, lineEnd), ' '))
    ToRunner("OnUserLoaded", id + "|b|a");

  std::vector<base::Shared<MatchRecord>> loaded;
  ServiceWrapperA4::MatchesLoaded() +=
      base::ValuesOnly([&loaded](const base::Shared<MatchListArgs>& r) { loaded = r->matches.Values(); });
  To<ServiceWrapperA4>("OnMatchesLoaded", text.substr(lineEnd + 1));
  ASSERT_EQ(loaded.size(), 200u);

  std::string dump;
  for (const auto& match : loaded) {
    std::vector<std::string> seats;
    for (const auto& seat : match->participants) {
      EXPECT_EQ(seat->matchId, match->id);
      seats.push_back(fmt::format("{},{},{},{},{}", seat->playerId, seat->numberA, seat->numberB,
                                  seat->dateA.ToString(ServiceWrapperA4::kDateFormat),
                                  seat->dateB.ToString(ServiceWrapperA4::kDateFormat)));
    }
    dump += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", match->id, match->number, match->label,
                        match->date.ToString(ServiceWrapperA4::kDateFormat), base::ToHex(match->DataAsText()),
                        match->current ? match->current->playerId : "-", fmt::join(seats, ";"));
  }
  base::WriteFile(folder.Path() / "dump", dump);
  EXPECT_EQ(RunPython({checks, "check", "30", "200", (folder.Path() / "dump").string()}, &printed), 0)
      << printed;
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(WrappersA, TheDumpOfABareMatchHasOnlyItsHeadLines) {
  MatchRecord match;
  match.id = "m1";
  match.number = 2;
  EXPECT_EQ(
      ServiceWrapperA4::Dump(match),
      "=== match ===\nid: m1\nstatus: Ended\nno current player\ndata: \nparticipants:\n=== match ===\n");
}

TEST_F(WrappersA, MessagesThatDoNotReadGiveOneWarningAndChangeNothing) {
  Settings().storeValuesLocally = true;
  ToRunner("OnSignInSucceeded", "me|a|b");
  ToRunner("OnNamedValuesLoaded", "gold|G|5");
  int raised = 0;
  ServiceWrapperA::NamedValuesLoaded() += base::ValuesOnly([&raised](const auto&) { ++raised; });
  ServiceWrapperA::NamedValueUpdated() += base::ValuesOnly([&raised](const auto&) { ++raised; });
  ServiceWrapperA::UserLoaded() += base::ValuesOnly([&raised](const auto&) { ++raised; });
  ServiceWrapperA::EntryScoresLoaded() += base::ValuesOnly([&raised](const auto&) { ++raised; });
  ServiceWrapperA::SignInFinished() += base::ValuesOnly([&raised](const auto&) { ++raised; });
  ServiceWrapperA::DataRecordLoaded() += base::ValuesOnly([&raised](const auto&) { ++raised; });
  ServiceWrapperA2::RecordCodeReceived() += base::ValuesOnly([&raised](const auto&, auto) { ++raised; });
  ServiceWrapperA2::EntryReceived() += base::ValuesOnly([&raised](auto, const auto&) { ++raised; });

  const struct {
    std::string method;
    std::string text;
  } cases[] = {
      {"OnSignInSucceeded", "you|a"},                             // too few pieces
      {"OnSignInFailed", "no bar"},                               // a result without '|'
      {"OnUserLoaded", "x|y"},                                    // too few pieces
      {"OnNamedValuesLoaded", "gold|G|7|silver|S|lots"},          // a number that is not one
      {"OnNamedValuesLoaded", "gold|G|7|silver|S"},               // a triple cut short
      {"OnNamedValueUpdated", "gold"},                            // no number
      {"OnEntryScoresLoaded", "hall^^0^^0^^me^^5^^1"},            // a score cut short
      {"OnEntryScoresLoaded", "hall^^x^^0"},                      // a scope that is no number
      {"OnEntryInfoLoaded", "hall^^0^^0^^77^^1^^1^^1^^1^^a^^b"},  // no such request
      {"OnEntryRequestText", "hall^^0^^0^^77^^1|x"},              // no such request
      {"OnUserImageLoaded", "me|0|not base64!"},                  // bad Base64
      {"OnDataRecordLoaded", "t|1,256|2|3"},                      // a byte out of range
      {"OnDataRecordLoaded", "t||2|3"},                           // an empty byte list
  };
  for (const auto& bad : cases) {
    warnings.clear();
    ToRunner(bad.method, bad.text);
    EXPECT_EQ(warnings.size(), 1u) << bad.method << " " << bad.text;
  }
  To<ServiceWrapperA2>("OnRecordCode", "x|me");
  To<ServiceWrapperA2>("OnEntryFirst", "x|t|me|1");
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(ServiceWrapperA::GetLocalUser()->id, "me");
  EXPECT_EQ(ServiceWrapperA::GetNamedValue("gold")->value, 5);
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("gold"), 5);
  EXPECT_EQ(ServiceWrapperA::GetNamedValues().size(), 1u);
  EXPECT_EQ(ServiceWrapperA::GetEntry("hall")->groupZero.entries0.Count(), 0);

  ToRunner("OnNamedValueUpdated", "gold|8");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("gold"), 8);
}

TEST_F(WrappersA, TheRecordReceiverResolvesPlayersThroughTheUserCache) {
  ToRunner("OnUserLoaded", "friend|b|a");
  std::vector<std::string> seen;
  ServiceWrapperA2::RecordCodeReceived() +=
      base::ValuesOnly([&seen](const base::Shared<ServiceRecordB4>& r, RecordResultCode code) {
        seen.push_back(fmt::format("code {} {}", r ? r->id : "none", static_cast<int>(code)));
      });
  ServiceWrapperA2::EntryReceived() +=
      base::ValuesOnly([&seen](EntryKind kind, const base::Shared<ServiceEntryA>& e) {
        seen.push_back(fmt::format("entry {} {} {} {} {}", static_cast<int>(kind), e->text,
                                   e->record ? e->record->id : "none", e->numberA, e->numberB));
      });
  ServiceWrapperA2::RecordListReceived() +=
      base::ValuesOnly([&seen](EntryKind kind, const std::vector<std::string>& ids,
                               const std::vector<base::Shared<ServiceRecordB4>>& records) {
        seen.push_back(fmt::format("list {} {} {}", static_cast<int>(kind), fmt::join(ids, "/"),
                                   records.size() == ids.size() && records[0] && !records[1]));
      });
  To<ServiceWrapperA2>("OnRecordCode", "x|friend|3");
  To<ServiceWrapperA2>("OnRecordCode", "x|ghost|3");
  To<ServiceWrapperA2>("OnEntryFirst", "x|t|friend|1|-2");
  To<ServiceWrapperA2>("OnEntrySecond", "x|t|ghost|4|5");
  To<ServiceWrapperA2>("OnRecordListFirst", "friend,ghost,#end,late");
  To<ServiceWrapperA2>("OnRecordListSecond", "friend,ghost");
  EXPECT_EQ(seen, (std::vector<std::string>{"code friend 3", "code none 3", "entry 1 t friend 1 -2",
                                            "entry 0 t none 4 5", "list 1 friend/ghost true",
                                            "list 1 friend/ghost true"}));
}

TEST_F(WrappersA, AUserImageLoadsOnceAndANewRecordOfTheIdStartsWithIt) {
  Settings().loadFirstImage = false;
  Settings().loadSecondImage = false;
  ToRunner("OnUserLoaded", "friend|b|a");
  const auto user = ServiceWrapperA::GetCachedValue("friend");
  std::vector<std::string> seen;
  user->imageLoaded += base::ValuesOnly([&seen](const base::Shared<PlayerImageResult>& r) {
    seen.push_back(r->image ? fmt::format("{} {}x{}", r->size, r->image->Width(), r->image->Height())
                            : fmt::format("{} failed {}", r->size, r->Error()->Code()));
  });
  const std::string png = base::ToBase64(engine::Bitmap(3, 2).EncodePng());
  ToRunner("OnUserImageLoaded", "friend|1|" + png);
  ToRunner("OnUserImageLoaded", "ghost|1|" + png);
  ToRunner("OnUserImageFailed", "friend^^0^^9|gone");
  user->RequestImage(5);
  user->OnImageData(0, "");
  EXPECT_EQ(seen, (std::vector<std::string>{"1 3x2", "0 failed 9", "5 3x2"}));

  Settings().loadSecondImage = true;
  std::vector<int> sizes;
  ServiceRecordB4 again("friend", "a", "b");
  EXPECT_EQ(again.secondSizeImage, user->secondSizeImage);
  EXPECT_FALSE(again.firstSizeImage);
  EXPECT_EQ(ServiceRecordB4("", "a", "b").SmallImageKey(), "Small");
}

TEST_F(WrappersA, StoredNumbersNeverFallAndStayWithinTheRange) {
  Settings().storeValuesLocally = true;
  ServiceWrapperA::RegisterNamedValue("gold");
  ServiceWrapperA::StoreNumberIfHigher("gold", -3);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::string(ServiceWrapperA::kStoredNumberPrefix) + "gold"));
  ServiceWrapperA::StoreNumberIfHigher("gold", 250);
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("gold"), 100);
  ServiceWrapperA::StoreNumberIfHigher("gold", std::nanf(""));
  EXPECT_EQ(ServiceWrapperA::GetNamedNumber("gold"), 100);
  ServiceWrapperA::GetNamedValue("gold")->value = 7;
  EXPECT_EQ(ServiceWrapperA::GetNamedValue("gold")->GetNumber(), 100);
  ServiceWrapperA::ResetStoredValues();
  EXPECT_EQ(ServiceWrapperA::GetNamedNumber("gold"), 0);
  Settings().storeValuesLocally = false;
  EXPECT_EQ(ServiceWrapperA::GetNamedNumber("gold"), 7);

  auto replacement = base::MakeShared<ServiceRecordA>();
  replacement->id = "gold";
  ServiceWrapperA::RegisterNamedValue("silver");
  ServiceWrapperA::PutNamedValue(replacement);
  EXPECT_EQ(ServiceWrapperA::GetNamedValues().front(), replacement);
  EXPECT_EQ(ServiceWrapperA::GetNamedValues().size(), 2u);
}

}  // namespace
}  // namespace mobile
