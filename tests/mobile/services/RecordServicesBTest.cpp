#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/services/ServiceUtil.h"
#include "mobile/services/wrappers/CatalogueService.h"
#include "mobile/services/wrappers/ConnectionStateService.h"
#include "mobile/services/wrappers/KeyValueService.h"
#include "mobile/services/wrappers/TimedRecordService.h"

namespace mobile {
namespace {

using RecordServicesB = HubsTest;

const std::string kEnd(kListEnd);

TEST_F(RecordServicesB, KeyValueRepliesGiveRecordsAndErrorRecordsAnswerEmpty) {
  std::vector<std::string> values;
  std::vector<bool> errors;
  ServiceWrapperB9::ValueEvent() += base::ValuesOnly([&](const ServiceRecordB9& record) {
    values.push_back(record.Key() + "=" + record.Value());
    errors.push_back(record.IsError());
    if (record.IsError()) {
      EXPECT_FALSE(record.GetText());
      EXPECT_EQ(record.GetFloat(), 0);
      EXPECT_FALSE(record.GetBytes());
    }
  });
  const auto& service = ServiceWrapperB9::Instance();
  Send(*service, "OnValueReply", "speed|2.5|ignored");
  Send(*service, "OnValueFailed", "lost|x");
  Send(*service, "OnValueReply", "marked|" + std::string(ServiceRecordB9::kErrorMarker));
  const std::string error(ServiceRecordB9::kErrorMarker);
  EXPECT_EQ(values, (std::vector<std::string>{"speed=2.5", "lost=" + error, "marked=" + error}));
  EXPECT_EQ(errors, (std::vector<bool>{false, true, true}));

  const ServiceRecordB9 number("n", "2.5");
  EXPECT_EQ(number.GetFloat(), 2.5f);
  EXPECT_EQ(*ServiceRecordB9("b", base::ToBase64("hi")).GetBytes(), base::Bytes("hi"));
  EXPECT_THROW(ServiceRecordB9("b", "not base64!").GetBytes(), base::FormatError);
  EXPECT_THROW(ServiceRecordB9("f", "abc").GetFloat(), base::FormatError);
}

TEST_F(RecordServicesB, KeyValueListsAndOperations) {
  std::vector<size_t> sizes;
  ServiceWrapperB9::ValuesEvent() +=
      base::ValuesOnly([&](const KeyValueList& list) { sizes.push_back(list.size()); });
  std::vector<int> codes;
  ServiceWrapperB9::OperationEvent() += base::ValuesOnly([&](const CodeMessageResultList& result) {
    codes.push_back(result.Error() ? result.Error()->Code() : -1);
  });
  const auto& service = ServiceWrapperB9::Instance();
  Send(*service, "OnValuesReply", kEnd);
  Send(*service, "OnValuesReply", "a|1|b|2|" + kEnd + "|c");
  Send(*service, "OnOperationDone", "whatever");
  Send(*service, "OnOperationFailed", "17|refused");
  EXPECT_EQ(sizes, (std::vector<size_t>{0, 2}));
  EXPECT_EQ(codes, (std::vector<int>{-1, 0}));
}

TEST_F(RecordServicesB, CatalogueListsRaiseBothEventsInOrderWithOneResult) {
  std::vector<std::string> order;
  const CatalogueListResult* first = nullptr;
  ServiceWrapperB13::ListEventA() += base::ValuesOnly([&](const CatalogueListResult& result) {
    order.push_back("A" + std::to_string(result.items->size()));
    first = &result;
  });
  ServiceWrapperB13::ListEventB() += base::ValuesOnly([&](const CatalogueListResult& result) {
    order.push_back(result.Error() ? "B error" : "B" + std::to_string(result.items->size()));
    if (first) EXPECT_EQ(first, &result);
  });
  const auto& service = ServiceWrapperB13::Instance();
  const std::string item = "1|a|b|c|d|e|f|g";
  Send(*service, "OnListReplyA", item + "|" + item);
  first = nullptr;
  Send(*service, "OnListReplyB", item + "|" + item + "|" + kEnd);
  Send(*service, "OnListReplyB", kEnd);
  Send(*service, "OnListFailedB", "3|gone");
  EXPECT_EQ(order, (std::vector<std::string>{"A2", "B2", "B2", "B0", "B error"}));
  EXPECT_TRUE(service->Items()->empty());
  EXPECT_EQ(service->ItemIds({base::MakeShared<CatalogueItem>("x", "", "", "", "", "", "", ""),
                              base::MakeShared<CatalogueItem>("y", "", "", "", "", "", "", "")}),
            (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(service->ItemIds({}).empty());
}

TEST_F(RecordServicesB, CatalogueRefusesShortItemsAndKeepsWhatItHad) {
  const auto& service = ServiceWrapperB13::Instance();
  Send(*service, "OnListReplyB", "1|a|b|c|d|e|f|g");
  Send(*service, "OnItemReply", "2|a|b|c|d|e|f|g|extra");
  Send(*service, "OnStateReply", "4");
  for (const auto& [method, text] :
       std::vector<std::pair<const char*, std::string>>{{"OnListReplyB", ""},
                                                        {"OnListReplyB", "1|a|b|c|d|e|f|g|2|a"},
                                                        {"OnItemReply", "1|a|b"},
                                                        {"OnStateReply", "four"},
                                                        {"OnListFailedA", "no code"}}) {
    warnings.clear();
    Send(*service, method, text);
    EXPECT_EQ(warnings.size(), 1u) << method << " " << text;
  }
  EXPECT_EQ(service->Items()->size(), 1u);
  EXPECT_EQ(service->CurrentItem()->id, "2");
  EXPECT_EQ(service->State(), 4);
  Send(*service, "OnStateReply", base::Value());
  EXPECT_EQ(service->State(), 0);
}

TEST_F(RecordServicesB, ConnectionFlagChangesBeforeTheEvent) {
  const auto& service = ServiceWrapperB6::Instance();
  std::vector<std::string> heard;
  ServiceWrapperB6::ConnectEvent() += base::ValuesOnly([&](const CodeMessageResultList& result) {
    heard.push_back(std::string(result.IsSuccess() ? "connected " : "failed ") +
                    (ServiceWrapperB6::Instance()->IsConnected() ? "on" : "off"));
  });
  ServiceWrapperB6::DisconnectEvent() += base::ValuesOnly([&](const CodeMessageResult& result) {
    heard.push_back("lost " + std::to_string(result.Code()) +
                    (ServiceWrapperB6::Instance()->IsConnected() ? " on" : " off"));
  });
  ServiceWrapperB6::FlagEvent() +=
      base::ValuesOnly([&](bool flag) { heard.push_back(flag ? "flag" : "no flag"); });
  ServiceWrapperB6::IdListEvent() += base::ValuesOnly(
      [&](const IdListResult& result) { heard.push_back("ids " + std::to_string(result.ids.size())); });
  Send(*service, "OnConnected", "");
  Send(*service, "OnConnectFailed", "1|no");
  Send(*service, "OnFlagCleared", "");
  Send(*service, "OnDisconnected", "not an error");
  EXPECT_TRUE(service->IsConnected());
  Send(*service, "OnDisconnected", "9|dropped");
  Send(*service, "OnIdList", "a,b,c");
  Send(*service, "OnIdList", kEnd + ",a");
  Send(*service, "OnIdList", "");
  EXPECT_EQ(heard, (std::vector<std::string>{"connected on", "failed on", "no flag", "lost 9 off", "ids 3",
                                             "ids 0", "ids 1"}));
  service->Reset();
  EXPECT_FALSE(service->IsConnected());
}

TEST_F(RecordServicesB, TimedRecordTextFormHoldsItsPiecesInOrder) {
  ServiceRecordB10 record(base::DateTime(2026, 12, 29, 6, 0, 0), "not stored", true);
  record.SetTextB("second");
  const std::string form = base::FromBase64(record.ToText());
  EXPECT_EQ(form, std::to_string(record.Id()) + "|True|0|second|" +
                      std::string(ServiceRecordB10::kInitialTextC) + "|" +
                      std::to_string(base::DateTime(2026, 12, 29, 6, 0, 0).Ticks()));
  const auto back = ServiceRecordB10::FromText(form);
  EXPECT_EQ(back->Id(), record.Id());
  EXPECT_EQ(back->DueTime(), record.DueTime());
  EXPECT_EQ(back->Text(), "");
  record.SetTextC("a|b");
  EXPECT_THROW(record.ToText(), base::ArgumentError);
}

// The text form constructor must not hand out a half-read record: the failure reaches the caller.
TEST_F(RecordServicesB, ATimedRecordTextFormThatDoesNotReadIsAnError) {
  const std::vector<std::string> bad = {"",
                                        "1|True|0|b|c",
                                        "x|True|0|b|c|5",
                                        "1|maybe|0|b|c|5",
                                        "1|True|0.5|b|c|5",
                                        "1|True|0|b|c|soon",
                                        "1|True|0|b|c|-1",
                                        "1|True|0|b|c|99999999999999999999"};
  for (const std::string& text : bad) EXPECT_THROW(ServiceRecordB10::FromText(text), base::Error) << text;
  EXPECT_EQ(ServiceRecordB10::FromText("1|FALSE|2|b|c|5|more")->Number(), 2);
}

TEST_F(RecordServicesB, TimedRecordMessagesFallDueAtArrivalAndRefusedOnesDrawNoId) {
  std::vector<base::Shared<ServiceRecordB10>> records;
  ServiceWrapperB12::RecordEvent() += base::ValuesOnly([&](const ServiceRecordB10& record) {
    records.push_back(base::SharedFrom(const_cast<ServiceRecordB10&>(record)));
  });
  const auto& service = ServiceWrapperB12::Instance();
  const int32_t before = IncrementPrefsCounter();
  for (const std::string text : {"text;1;b", "text;x;b;2", "text;1;b;2.5"}) Send(*service, "OnRecord", text);
  EXPECT_EQ(IncrementPrefsCounter(), before + 1);
  EXPECT_EQ(warnings.size(), 3u);
  Send(*service, "OnRecord", "hello;42;bee;7;ignored");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Id(), 42);
  EXPECT_EQ(records[0]->Number(), 7);
  EXPECT_EQ(records[0]->TextB(), "bee");
  EXPECT_FALSE(records[0]->IsDue());
  RunSeconds(1);
  EXPECT_TRUE(records[0]->IsDue());

  std::vector<bool> outcomes;
  ServiceWrapperB12::ResultEvent() +=
      base::ValuesOnly([&](const CodeMessageResultList& result) { outcomes.push_back(result.IsSuccess()); });
  Send(*service, "OnResult", std::string(ServiceWrapperB12::kFailureMarker) + ";why");
  Send(*service, "OnResult", base::ToUpper(ServiceWrapperB12::kFailureMarker));
  Send(*service, "OnResult", "done");
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true, true}));
}

TEST_F(RecordServicesB, SavedRecordListStartsWithItsMarkerAndEmptyDeletesIt) {
  const auto& service = ServiceWrapperB12::Instance();
  auto one = base::MakeShared<ServiceRecordB10>(base::DateTime(2026, 1, 1), "a", false);
  auto two = base::MakeShared<ServiceRecordB10>(base::DateTime(2026, 1, 2), "b", true);
  service->SaveRecords({one});
  EXPECT_EQ(engine::PlayerPrefs::GetString(ServiceWrapperB12::kRecordListKey),
            std::string(ServiceWrapperB12::kListStart) + one->ToText());
  service->SaveRecords({one, two});
  EXPECT_EQ(engine::PlayerPrefs::GetString(ServiceWrapperB12::kRecordListKey),
            std::string(ServiceWrapperB12::kListStart) + one->ToText() + ";" + two->ToText());
  service->SaveRecords({});
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(ServiceWrapperB12::kRecordListKey));
}

}  // namespace
}  // namespace mobile
