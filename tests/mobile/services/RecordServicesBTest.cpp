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
#include "mobile/services/wrappers/SavedDataService.h"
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
    if (first) {
      EXPECT_EQ(first, &result);
    }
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

// What each saved-data event carried, as one line: a result's error code, or its name and records.
class SavedDataHeard {
 public:
  SavedDataHeard() {
    ServiceWrapperB5::NameResultEvent() += base::ValuesOnly(
        [this](const base::Shared<SavedNameResult>& r) { lines.push_back("name " + r->name + Code(*r)); });
    ServiceWrapperB5::RecordResultEvent() += base::ValuesOnly([this](
                                                                  const base::Shared<SavedRecordResult>& r) {
      lines.push_back("record " + (r->record ? r->record->name + "/" + r->record->textB : "none") + Code(*r));
    });
    ServiceWrapperB5::ListResultEventA() += base::ValuesOnly(
        [this](const base::Shared<SavedListResultA>& r) { lines.push_back("A" + Names(*r)); });
    ServiceWrapperB5::ListResultEventB() += base::ValuesOnly(
        [this](const base::Shared<SavedListResultB>& r) { lines.push_back("B" + Names(*r)); });
  }
  // Listens to the load event of the table's record of that name.
  void Watch(const std::string& name) {
    ServiceWrapperB5::Records().at(name)->dataLoaded +=
        base::ValuesOnly([this, name](const base::Shared<SavedDataResult>& r) {
          lines.push_back("data " + name + (r->record ? " " + *r->record->data : "") + Code(*r));
        });
  }
  std::vector<std::string> lines;

 private:
  static std::string Code(const CodeMessageResultList& result) {
    return result.Error()
               ? " error " + std::to_string(result.Error()->Code()) + " " + result.Error()->Message()
               : "";
  }
  static std::string Names(const SavedListResult& result) {
    std::string names;
    for (const auto& record : result.records) names += " " + record->name + "/" + record->textA;
    return names + Code(result);
  }
};

TEST_F(RecordServicesB, SavedDataRepliesRaiseTheirEventsAndKeepTheLastItemOfAName) {
  SavedDataHeard heard;
  const auto& service = ServiceWrapperB5::Instance();
  const std::string rec(kRecordSeparator);
  Send(*service, "OnListReplyA",
       "one|a|b|2026-03-04 05:06:07" + rec + "two|c|d|2026-03-04|extra" + rec + "one|e|f|2026-03-05" + rec +
           kEnd + rec + "not|an item");
  Send(*service, "OnListReplyB", kEnd);
  Send(*service, "OnListFailedB", "7|offline");
  Send(*service, "OnNameReply", "");
  Send(*service, "OnNameFailed", "one" + rec + "5|full|of|bars");
  Send(*service, "OnRecordReply", "three|g|h|2026-01-01 00:00:00");
  Send(*service, "OnRecordFailed", "9|gone");
  ASSERT_EQ(ServiceWrapperB5::Records().size(), 3u);
  EXPECT_EQ(ServiceWrapperB5::Records().at("one")->textA, "e");
  EXPECT_EQ(ServiceWrapperB5::Records().at("two")->date, base::DateTime(2026, 3, 4));

  heard.Watch("one");
  const auto one = ServiceWrapperB5::Records().at("one");
  Send(*service, "OnDataFailed", "one" + rec + "4|lost");
  EXPECT_FALSE(one->loaded);
  Send(*service, "OnDataReply", "one" + rec + base::ToBase64("payload") + rec + "ignored");
  Send(*service, "OnDataReply", "one" + rec + base::ToBase64("again"));
  EXPECT_TRUE(one->loaded);
  EXPECT_EQ(*one->data, "again");
  EXPECT_EQ(heard.lines,
            (std::vector<std::string>{"A one/a two/c one/e", "B", "B error 7 offline", "name ",
                                      "name one error 5 full", "record three/h", "record none error 9 gone",
                                      "data one error 4 lost", "data one payload", "data one again"}));
  EXPECT_TRUE(warnings.empty());
  ASSERT_TRUE(ServiceRecordB6::Service());
  EXPECT_EQ(ServiceRecordB6::Service().Get(), service.Get());
}

// A reply that does not read, or that names an item never listed, is one warning: no event, no change.
TEST_F(RecordServicesB, SavedDataRefusesBadRepliesAndTheNextGoodOneWorks) {
  SavedDataHeard heard;
  const auto& service = ServiceWrapperB5::Instance();
  const std::string rec(kRecordSeparator);
  Send(*service, "OnListReplyA", "kept|a|b|2026-03-04");
  heard.Watch("kept");
  heard.lines.clear();
  const std::vector<std::pair<std::string, base::Value>> bad = {
      {"OnListReplyA", std::string("")},
      {"OnListReplyA", "new|a|b|2026-03-04" + rec + "short|a|b"},
      {"OnListReplyB", "kept|x|y|yesterday"},
      {"OnListReplyA", base::Value()},
      {"OnRecordReply", std::string("kept|x|y")},
      {"OnRecordFailed", std::string("nine|gone")},
      {"OnListFailedA", std::string("no bar")},
      {"OnNameReply", base::Value()},
      {"OnNameFailed", std::string("kept|5|full")},
      {"OnDataReply", "kept" + rec + "not base64!"},
      {"OnDataReply", std::string("kept")},
      {"OnDataReply", "ghost" + rec + base::ToBase64("x")},
      {"OnDataFailed", "ghost" + rec + "4|lost"},
      {"OnDataFailed", "kept" + rec + "x|lost"},
  };
  for (const auto& [method, text] : bad) {
    warnings.clear();
    Send(*service, method, text);
    EXPECT_EQ(warnings.size(), 1u) << method << " " << text.ToString();
  }
  EXPECT_TRUE(heard.lines.empty());
  ASSERT_EQ(ServiceWrapperB5::Records().size(), 1u);
  const auto kept = ServiceWrapperB5::Records().at("kept");
  EXPECT_EQ(kept->textA, "a");
  EXPECT_FALSE(kept->loaded);
  EXPECT_FALSE(kept->data);

  Send(*service, "OnDataReply", "kept" + rec + base::ToBase64("fine"));
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"data kept fine"}));
}

}  // namespace
}  // namespace mobile
