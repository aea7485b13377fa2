/*
 * Checks how the record hub parses records, keeps them by key and reports them through its events.
 * Messages are built from one sample record, changed where a test needs it, and sent to the hub's
 * object by method name. Fields are joined with one separator and whole records with another, so a
 * list is joined twice. The tests then compare the order of the events, the contents of the cache
 * and the number of warnings, and last the native calls the hub makes.
 */
#include <gtest/gtest.h>

#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubH.h"
#include "mobile/native/Separators.h"

namespace mobile {
namespace {

class HubH : public HubsTest {
 protected:
  // A record without members has 17 fields. The tests rely on some positions: the key is at index
  // 0, the state at 9, the flag at 11 and the two data fields at 14 and 15. Keep them in step with
  // this list when a field is added.
  static std::vector<std::string> Record(const std::string& key, const std::string& state = "1") {
    return {key, "a",    "b", "-2147483648", "9223372036854775807",      "c", "-1", "d", "2", state,
            "3", "TRUE", "4", "5",           base::ToBase64("\x01\x02"), "",  "e"};
  }
  // For a list, the inner calls use the default separator for the fields of a record and the outer
  // call passes kRecordSeparator.
  static std::string Join(const std::vector<std::string>& fields,
                          std::string_view separator = kFieldSeparator) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(separator) : "") + fields[i];
    return text;
  }
  // The head is taken by value, so the caller's list stays as it was.
  static std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }
  SdkEventHubH& hub = *SdkEventHubH::Instance();
};

TEST_F(HubH, RecordsAreReadFieldByFieldAndCachedByKey) {
  // The sample holds the lowest 32-bit and the highest 64-bit number, so a narrower or unsigned
  // reading would show here. "TRUE" in capitals must count as true, and the empty data field must
  // give empty bytes rather than an error.
  const auto record = SdkEventHubH::ParseRecord(Join(Record("k")));
  EXPECT_EQ(record->IntA, INT32_MIN);
  EXPECT_EQ(record->LongA, INT64_MAX);
  EXPECT_TRUE(record->Flag);
  EXPECT_EQ(record->DataA, "\x01\x02");
  EXPECT_TRUE(record->DataB.empty());
  EXPECT_TRUE(record->Members.empty());
  // Members follow the 17 fields of the record. These eleven fields make one member, with four of
  // them empty, and the end mark closes the list.
  const auto withMember = SdkEventHubH::ParseRecord(Join(
      With(Record("m"), {"n", "b", "3", "u", "v", "e", "false", "", "", "", "", std::string(kListEnd)})));
  ASSERT_EQ(withMember->Members.size(), 1u);

  std::vector<std::string> lists;
  SdkEventHubH::RecordListReceived() += base::ValuesOnly([&](const SdkHubHRecordMapResult& r) {
    lists.push_back(std::to_string(r.Code()) +
                    (r.Records ? " " + std::to_string(r.Records->Count()) : " none"));
  });
  // A code alone leaves the result without a record map, while a code and an end mark give an
  // empty map. The handler writes these as "0 none" and "0 0" to keep them apart.
  Send(hub, "OnRecordList", std::string("0"));
  Send(hub, "OnRecordList", Join({"0", std::string(kListEnd)}, kRecordSeparator));
  // Reading stops at the end mark, so z is neither counted nor cached.
  Send(hub, "OnRecordList",
       Join({"0", Join(Record("x")), Join(Record("y")), std::string(kListEnd), Join(Record("z"))},
            kRecordSeparator));
  Send(hub, "OnRecordList", Join({"0", Join(Record("x", "7"))}, kRecordSeparator));
  EXPECT_EQ(lists, (std::vector<std::string>{"0 none", "0 0", "0 2", "0 1"}));
  // A list adds to the cache and does not replace it: the last message named only x, yet y is
  // still there, and x now has state 7. The result given to the handler holds just the records of
  // its own message.
  EXPECT_EQ(hub.Records().Count(), 2);
  EXPECT_EQ(hub.Records().Get("x")->State, 7);

  warnings.clear();
  // The same key twice in one list makes the whole message bad, although each record is well
  // formed.
  Send(hub, "OnRecordList", Join({"0", Join(Record("w")), Join(Record("w"))}, kRecordSeparator));
  // Only the flag is wrong here, and it stands in the second record. The good record u before it
  // must not reach the cache either, which the unchanged count shows.
  std::vector<std::string> badFlag = Record("v");
  badFlag[11] = "yes";
  Send(hub, "OnRecordList", Join({"0", Join(Record("u")), Join(badFlag)}, kRecordSeparator));
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(hub.Records().Count(), 2);
  EXPECT_EQ(lists.size(), 4u);
}

TEST_F(HubH, StateRemovalTextAndBareRecords) {
  std::vector<std::string> heard;
  SdkEventHubH::RecordStateReceived() +=
      base::ValuesOnly([&](const SdkHubHKeyResult& r) { heard.push_back("state " + r.Key.value_or("-")); });
  SdkEventHubH::RecordRemoved() +=
      base::ValuesOnly([&](const SdkHubHRemovedKey& r) { heard.push_back("removed " + r.Key); });
  SdkEventHubH::RecordCReceived() +=
      base::ValuesOnly([&](const SdkHubHRecordResultC&) { heard.push_back("c"); });
  SdkEventHubH::BareRecordCReceived() +=
      base::ValuesOnly([&](const SdkHubHRecordResultC& r) { heard.push_back("bare " + r.Record->Key); });
  SdkEventHubH::TextAndRecordBReceived() +=
      base::ValuesOnly([&](const std::string& text, const SdkHubHRecordResultB& r) {
        heard.push_back(text + (r.Record ? " r" : ""));
      });
  // One bare record raises two events, the ordinary one first, hence "c" before "bare k" in the
  // expected list. It also puts k in the cache, which the next message needs.
  Send(hub, "OnBareRecordC", Join(Record("k")));
  Send(hub, "OnRecordState", Join({"0", "k"}));
  EXPECT_EQ(hub.Records().Get("k")->State, SdkEventHubH::kChangedState);
  // The event is raised for a key the cache does not know, and for a message with no key at all,
  // which the handler writes as "-".
  Send(hub, "OnRecordState", Join({"0", "unknown"}));
  Send(hub, "OnRecordState", std::string("0"));
  Send(hub, "OnRecordRemoved", std::string("k"));
  // Removing a key that is already gone still raises the event.
  Send(hub, "OnRecordRemoved", std::string("k"));
  // A code without further fields reaches the handler with the text "none" and no record.
  Send(hub, "OnTextAndRecordB", std::string("3"));
  Send(hub, "OnTextAndRecordB", Join(With({"0", "t"}, Record("j"))));
  EXPECT_EQ(heard, (std::vector<std::string>{"c", "bare k", "state k", "state unknown", "state -",
                                             "removed k", "removed k", "none", "t r"}));
  // The count of one fits k having left with its removal and j having come in with the text.
  EXPECT_EQ(hub.Records().Count(), 1);
  warnings.clear();
  // Four incomplete messages follow: success without its record, a text message and a pair with
  // only their first field, and a record of 16 fields. Each must log one warning, and the list of
  // events stays at nine.
  Send(hub, "OnTextAndRecordB", Join({"0", "t"}));
  Send(hub, "OnText", std::string("0"));
  Send(hub, "OnPair", std::string("1"));
  std::vector<std::string> shortRecord = Record("q");
  shortRecord.pop_back();
  Send(hub, "OnRecordA", Join(With({"0"}, shortRecord)));
  EXPECT_EQ(warnings.size(), 4u);
  EXPECT_EQ(heard.size(), 9u);
  recorder->Clear();
  hub.CallNative11("t");
  hub.CallNative16(1, {2, 3});
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{R"(mainDCallWithStringI t"t")", "mainDCallWith2B i1 I[2,3]"}));
}

}  // namespace
}  // namespace mobile
