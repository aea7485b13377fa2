/*
 * Drives the record list hub through its requests and its `OnRecords` message. A text holds a
 * status, then five fields per record: two texts, a picture URL, another text and a 64-bit number.
 * The fixture collects the status codes that `ListLoaded` reports, so a test can check both what
 * was stored and what was told. Picture loading is off unless a test turns it on.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkRecordListHub.h"
#include "mobile/native/Separators.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class RecordList : public HubsTest {
 protected:
  RecordList() {
    SdkSettingsAsset::Instance().AutoLoadRecordPictures = false;
    hub.ListLoaded =
        base::ValuesOnly([this](const SdkStatusResult& status) { statuses.push_back(status.Code()); });
  }
  // The separator is left out while the text is still empty, so the first field must not be empty;
  // the lists here start with a status.
  static std::string Join(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields)
      text += (text.empty() ? "" : std::string(kFieldSeparator)) + field;
    return text;
  }

  SdkRecordListHub& hub = *SdkRecordListHub::Instance();
  std::vector<int32_t> statuses;
};

TEST_F(RecordList, RequestsGoOutOnlyWhileHubCIsReady) {
  for (int state : {0, 1, 2}) {
    SdkEventHubC::SetState(state);
    hub.RequestRecords();
    hub.RequestRecordsFor("t");
    hub.RequestRecordsFor("t", 4);
  }
  // States 0, 1 and 2 let nothing through, and the requests refused then are not sent later
  // either: the list below holds just the three made in state 3.
  EXPECT_TRUE(recorder->Calls().empty());
  SdkEventHubC::SetState(3);
  hub.RequestRecords();
  hub.RequestRecordsFor("t");
  hub.RequestRecordsFor("u", 4);
  EXPECT_EQ(CallList(), (std::vector<std::string>{"RecordListRequest ", R"(CallWithStringInt t"t" t"1")",
                                                  R"(CallWithStringInt t"u" t"4")"}));
}

TEST_F(RecordList, ListsAppendWholeAndAFailureKeepsTheRecords) {
  // Eleven fields make a status and two records, with both extremes of the 64-bit range as their
  // numbers.
  Send(hub, "OnRecords",
       Join({"0", "a", "b", "http://127.0.0.1:1/a.png", "d", "9223372036854775807", "a2", "b2", "", "",
             "-9223372036854775808"}));
  // Reading stops at the end marker, so the field after it is not taken as the start of a broken
  // record. The next text shows that the marker may also be absent.
  Send(hub, "OnRecords", Join({"0", "e", "f", "", "h", "0", std::string(kListEnd), "ignored"}));
  Send(hub, "OnRecords", Join({"0", "i", "j", "", "l", "1"}));
  // A status other than 0 adds nothing even though a whole record follows, so the count stays at 2
  // + 1 + 1 = 4.
  Send(hub, "OnRecords", Join({"3", "x", "y", "", "z", "1"}));
  ASSERT_EQ(hub.Records.size(), 4u);
  EXPECT_EQ(hub.Records[0]->PictureUrl, "http://127.0.0.1:1/a.png");
  EXPECT_EQ(hub.Records[0]->Value, INT64_MAX);
  EXPECT_EQ(hub.Records[1]->TextA, "a2");
  EXPECT_EQ(hub.Records[1]->Value, INT64_MIN);
  EXPECT_EQ(hub.Records[2]->TextD, "h");
  EXPECT_EQ(hub.Records[3]->TextB, "j");
  EXPECT_EQ(statuses, (std::vector<int32_t>{0, 0, 0, 3}));
  EXPECT_EQ(engine::FindObjectOfType<TextureDownloadRunner>(), nullptr);
  EXPECT_EQ(lines.back(), std::string(SdkRecordListHub::kCountLogPrefix) + "4");
}

TEST_F(RecordList, AMalformedListAppendsNothingAndReportsAFailure) {
  Send(hub, "OnRecords", Join({"0", "a", "b", "", "d", "1"}));
  // The first text has one whole record and then one of four fields. The whole one must not be
  // stored either, so the hub has to read the full list before it appends.
  for (const base::Value& text : {base::Value(Join({"0", "a", "b", "", "d", "1", "a", "b", "", "d"})),
                                  base::Value(Join({"0", "a", "b", "", "d", "one"})),
                                  base::Value(Join({"0", "a", "b", "", "d", "1.0"})),
                                  base::Value(Join({"zero", "a"})), base::Value()}) {
    warnings.clear();
    Send(hub, "OnRecords", text);
    EXPECT_EQ(warnings.size(), 1u);
    // EXPECT_EQ lets the test go on after a failure, so the index needs its own guard.
    if (!warnings.empty()) {
      EXPECT_NE(warnings[0].find("SdkRecordListHub.OnRecords"), std::string::npos);
    }
  }
  EXPECT_EQ(hub.Records.size(), 1u);
  EXPECT_EQ(statuses, (std::vector<int32_t>{0, 1, 1, 1, 1, 1}));
}

TEST_F(RecordList, PicturesLoadOnTheirOwnWhenSet) {
  SdkSettingsAsset::Instance().AutoLoadRecordPictures = true;
  Send(hub, "OnRecords", Join({"0", "a", "b", "http://127.0.0.1:1/a.png", "d", "1"}));
  EXPECT_NE(engine::FindObjectOfType<TextureDownloadRunner>(), nullptr);
}

}  // namespace
}  // namespace mobile
