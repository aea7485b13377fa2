#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/Errors.h"
#include "mobile/MobileCheck.h"
#include "mobile/MobileTypes.h"
#include "mobile/native/Separators.h"
#include "mobile/promo/PromoConnector.h"
#include "mobile/promo/PromoPayload.h"
#include "mobile/promo/PromoRequestBridges.h"
#include "mobile/promo/PromoRequests.h"
#include "support/NativeRecorder.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

const std::string f(kPromoFieldSeparator);
const std::string l(kPromoListSeparator);

class Promo : public WorldTest {
 protected:
  Promo() { RegisterMobileTypes(); }

  template <class Result>
  struct Heard : base::SharedObject {
    void Hear(const Result& result) { results.push_back(result); }
    std::vector<Result> results;
  };

  template <class Request>
  base::Shared<Heard<typename Request::ResultType>> Listen(Request& request) {
    auto heard = base::MakeShared<Heard<typename Request::ResultType>>();
    request.Completed.Add({heard.Get(), &Heard<typename Request::ResultType>::Hear});
    return heard;
  }

  base::Shared<NativeRecorder> recorder = NativeRecorder::Install();
};

TEST_F(Promo, ConstantsAreEqualByKindAndText) {
  EXPECT_TRUE(PromoRecordTable::At(12)->Equals(*PromoRecordTable::At(33)));
  EXPECT_TRUE(PromoRecordTable::At(4)->Equals(*PromoRecordTable::At(18)));
  EXPECT_FALSE(PromoRecordTable::At(1)->Equals(*PromoRecordTable::At(2)));
  EXPECT_NE(PromoRecordTable::At(12), PromoRecordTable::At(33));
  EXPECT_TRUE(PromoRecordTable(PromoRecordTable::At(3)->Value()).Equals(*PromoRecordTable::At(3)));
  EXPECT_EQ(PromoConstants::At(104), PromoConstants::At(104));
  EXPECT_THROW(PromoConstants::At(120), base::RangeError);
  EXPECT_EQ(PromoRequestFBuilder().Build()->Constant, PromoConstants::At(104));
  EXPECT_TRUE(PromoValueTableA(PromoValueTableA::At(3)->Value()).Equals(*PromoValueTableA::At(3)));
  EXPECT_FALSE(PromoValueTableA::At(7)->Equals(*PromoValueTableA::At(6)));
  EXPECT_THROW(PromoValueTableB::At(9), base::RangeError);
  EXPECT_TRUE(PromoValueTableB().Equals(PromoValueTableB()));
}

TEST_F(Promo, RequestsTakeConsecutiveIdsAndBuildersKeepOneRequest) {
  PromoRequestEBuilder builder;
  const int32_t first = builder.Build()->RequestId;
  EXPECT_EQ(PromoRequestHBuilder().Build()->RequestId, first + 1);
  builder.AddEntry(PromoRecordTable::At(12)).AddEntry(PromoRecordTable::At(33)).AddKind(2).AddKind(2);
  EXPECT_EQ(builder.Build()->Entries.size(), 1u);
  EXPECT_EQ(builder.Build()->Kinds.size(), 1u);
  EXPECT_EQ(builder.Build(), builder.Build());
}

TEST_F(Promo, AnEntryQueryIsSentAsItsFlattenedText) {
  PromoRequestEBuilder builder;
  builder.AddEntry(base::MakeShared<PromoRecordTable>("X")).AddEntry(base::MakeShared<PromoRecordTable>("Y"));
  builder.AddKind(2).AddKind(5);
  const auto request = builder.Build();
  PromoRequestBridgeC::Instance()->SendE(request);
  ASSERT_EQ(recorder->Calls().size(), 1u);
  EXPECT_EQ(recorder->Calls()[0].method, "requestE");
  EXPECT_EQ(recorder->Calls()[0].arguments[0].As<std::string>(),
            fmt::format("{}{}X{}Y{}2{}5", request->RequestId, l, f, l, f));
  EXPECT_TRUE(PromoRequestBridgeC::Instance()->PendingE().Contains(request->RequestId));
  EXPECT_THROW(PromoRequestBridgeC::Instance()->SendE(request), base::ArgumentError);
  EXPECT_EQ(recorder->Calls().size(), 1u);
}

TEST_F(Promo, AnEntryQueryWithoutKindsIsNotSent) {
  PromoRequestEBuilder builder;
  builder.AddEntry(base::MakeShared<PromoRecordTable>("X"));
  PromoRequestBridgeC::Instance()->SendE(builder.Build());
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(PromoRequestBridgeC::Instance()->PendingE().Count(), 0u);
}

TEST_F(Promo, AReplyCompletesItsRequestOnceAndDropsIt) {
  PromoRequestFBuilder builder;
  builder.SetText1("a").SetText2("b").SetText3("c").SetPair(9000000000, PromoEnumA::Day);
  const auto request = builder.Build();
  const auto heard = Listen(*request);
  PromoRequestBridgeD& bridge = *PromoRequestBridgeD::Instance();
  bridge.SendF(request);
  EXPECT_EQ(recorder->Calls()[0].arguments[0].As<std::string>(),
            fmt::format("{1}{0}a{0}b{0}c{0}9000000000{0}Day{0}{2}", f, request->RequestId,
                        PromoConstants::At(104)->Value()));
  const std::string id = std::to_string(request->RequestId);
  bridge.GetGameObject().SendMessage("OnReplyF", base::Value(id + f + "7" + f + "busy"));
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_EQ(heard->results[0].Error()->Code(), 7);
  EXPECT_EQ(heard->results[0].Error()->Message(), "busy");
  EXPECT_FALSE(bridge.PendingF().Contains(request->RequestId));
  EXPECT_THROW(bridge.OnReplyF(id + f + "0" + f), base::ArgumentError);
  EXPECT_EQ(heard->results.size(), 1u);
}

TEST_F(Promo, AMalformedReplyGivesOneFailureResult) {
  PromoRequestHBuilder builder;
  builder.SetValue(PromoConstants::At(5));
  const auto request = builder.Build();
  const auto heard = Listen(*request);
  PromoRequestBridgeB& bridge = *PromoRequestBridgeB::Instance();
  bridge.SendH(request);
  EXPECT_THROW(bridge.OnReplyH("x" + f + "0" + f), base::FormatError);
  EXPECT_TRUE(heard->results.empty());
  bridge.OnReplyH(std::to_string(request->RequestId) + f + "zero");
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_EQ(heard->results[0].Error()->Code(), kPromoParseErrorCode);
  EXPECT_FALSE(bridge.PendingH().Contains(request->RequestId));
}

TEST_F(Promo, ValuesWithASeparatorOrNoValueAreRefusedBeforeAnythingIsKept) {
  PromoRequestFBuilder withSeparator;
  withSeparator.SetText2("a" + l + "b");
  EXPECT_THROW(PromoRequestBridgeD::Instance()->SendF(withSeparator.Build()), base::ArgumentError);
  EXPECT_THROW(PromoRequestBridgeB::Instance()->SendK(PromoRequestKBuilder().Build()), base::NullError);
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(PromoRequestBridgeD::Instance()->PendingF().Count(), 0u);
  EXPECT_EQ(PromoRequestBridgeB::Instance()->PendingK().Count(), 0u);
}

TEST_F(Promo, AnEntryReplyBringsItsSourcesAndABrokenOneFails) {
  PromoRequestEBuilder builder;
  builder.AddEntry(base::MakeShared<PromoRecordTable>("X")).AddKind(1);
  const auto request = builder.Build();
  const auto heard = Listen(*request);
  PromoRequestBridgeC& bridge = *PromoRequestBridgeC::Instance();
  bridge.SendE(request);
  const std::string id = std::to_string(request->RequestId);
  bridge.OnReplyE("424242" + l + "0" + l);
  EXPECT_TRUE(heard->results.empty());
  bridge.OnReplyE(id + l + "0" + l + l + fmt::format("one{0}kind{0}two{0}three{0}four{0}five{0}12", f));
  ASSERT_EQ(heard->results.size(), 1u);
  ASSERT_EQ(heard->results[0].Entries.size(), 1u);
  EXPECT_EQ(heard->results[0].Entries[0]->Kind()->Value(), "kind");
  EXPECT_EQ(heard->results[0].Entries[0]->SourceType(), 12);
  EXPECT_EQ(heard->results[0].Entries[0]->Text5(), "five");

  const auto broken = PromoRequestEBuilder().AddEntry(PromoRecordTable::At(1)).AddKind(1).Build();
  const auto brokenHeard = Listen(*broken);
  bridge.SendE(broken);
  bridge.OnReplyE(std::to_string(broken->RequestId) + l + "0" + l + l + "too" + f + "few");
  ASSERT_EQ(brokenHeard->results.size(), 1u);
  EXPECT_EQ(brokenHeard->results[0].Error()->Code(), kPromoParseErrorCode);
  EXPECT_THAT(brokenHeard->results[0].Error()->Message(), testing::HasSubstr("PromoSource"));
  EXPECT_EQ(bridge.PendingE().Count(), 0u);
}

TEST_F(Promo, ASeriesReplyReadsOneNamedValueAPoint) {
  PromoRequestABuilder builder;
  builder.SetEntry(PromoRecordTable::At(2));
  const PromoRequestA& request = *builder.Build();
  const PromoResultA empty = request.ParseReply({"1", "0", ""});
  EXPECT_TRUE(empty.IsSuccess());
  EXPECT_TRUE(empty.Entries->Points().empty());
  const PromoResultA failed = request.ParseReply({"1", "5", "no"});
  EXPECT_EQ(failed.Error()->Code(), 5);
  EXPECT_FALSE(failed.Entries);
  const PromoResultA read =
      request.ParseReply({"1", "0", "", "skipped", "steps" + l + "10" + l + "20" + l + "count" + f + "7"});
  ASSERT_EQ(read.Entries->Points().size(), 1u);
  const PromoPoint& point = *read.Entries->Points()[0];
  EXPECT_EQ(point.StartTime(), 10);
  EXPECT_EQ(point.EndTime(), 20);
  EXPECT_EQ(point.Kind()->Value(), "steps");
  EXPECT_EQ(point.Values().Get("count"), "7");
  EXPECT_THROW(request.ParseReply({"1", "0", "", "", "steps" + l + "10"}), base::RangeError);
  EXPECT_THROW(request.ParseReply({"1"}), base::RangeError);

  const auto heard = Listen(*builder.Build());
  builder.Build()->HandleReply({"1", "5", "no"});
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_EQ(heard->results[0].Error()->Code(), 5);
  const PromoTextTriple triple{"a", "", "c"};
  EXPECT_EQ(triple.ToTable().size(), 3u);
  EXPECT_EQ(PromoTextTriple().ToTable().Get("second"), "");
}

TEST_F(Promo, TheConnectorReportsItsFirstSuccessOnceAndEveryLostConnection) {
  PromoConnector& connector = *PromoConnector::Instance();
  const auto heard = base::MakeShared<Heard<PromoConnectResult>>();
  connector.ConnectResult.Add({heard.Get(), &Heard<PromoConnectResult>::Hear});
  connector.Connect();
  EXPECT_TRUE(recorder->Calls().empty());
  connector.AddOptionA(base::MakeShared<PromoValueTableA>("a1"));
  connector.AddOptionA(base::MakeShared<PromoValueTableA>("a1"));
  connector.AddOptionA(base::MakeShared<PromoValueTableA>("a2"));
  connector.AddOptionB(base::MakeShared<PromoValueTableB>("b1"));
  EXPECT_THROW(connector.AddOptionB(base::MakeShared<PromoValueTableB>("b" + f)), base::ArgumentError);
  connector.Connect();
  EXPECT_EQ(connector.State(), PromoConnector::Connecting);
  ASSERT_EQ(recorder->Calls().size(), 1u);
  EXPECT_EQ(recorder->Calls()[0].arguments[0].As<std::string>(), "a1" + f + "a2" + l + "b1");

  EXPECT_TRUE(connector.OnConnectReply("-1"));
  EXPECT_TRUE(connector.OnConnectReply("-1" + f + "again"));
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_TRUE(heard->results[0].IsSuccess());
  EXPECT_EQ(connector.State(), PromoConnector::Connected);

  connector.HandlePause(true);
  EXPECT_EQ(connector.State(), PromoConnector::NotConnected);
  connector.HandlePause(false);
  EXPECT_EQ(recorder->Calls().back().method, "a7");
  EXPECT_TRUE(connector.OnConnectReply("-1"));
  EXPECT_EQ(heard->results.size(), 1u);

  EXPECT_FALSE(connector.OnConnectReply("3" + f + "lost"));
  ASSERT_EQ(heard->results.size(), 2u);
  EXPECT_EQ(heard->results[1].Error()->Code(), 3);
  EXPECT_FALSE(connector.IsConnected());
  EXPECT_THROW(connector.OnConnectReply("x"), base::FormatError);
  EXPECT_EQ(heard->results.size(), 2u);
  const size_t calls = recorder->Calls().size();
  connector.HandlePause(false);
  EXPECT_EQ(recorder->Calls().size(), calls);
}

TEST_F(Promo, APayloadIsSentAsJsonWithExactlyItsKeys) {
  PromoPayloadBuilder builder;
  builder.TextA("a\"1").PartA(PromoPayloadPartABuilder("first").Build());
  builder.PartE(PromoPayloadPartEBuilder().Text(2, "e-two").Text(3, std::nullopt).Build());
  PromoPayloadBridge::Instance()->Send(builder.Build());
  ASSERT_EQ(recorder->Calls().size(), 1u);
  EXPECT_EQ(recorder->Calls()[0].method, "payload");
  EXPECT_EQ(
      PythonDecode("json", recorder->Calls()[0].arguments[0].As<std::string>()),
      R"({"p1":"a\"1","p2":"","p3":{"count":1,"name":"first","title":""},"p7":{"e1":"","e2":"e-two","e3":null}})"
      "\n");
  EXPECT_EQ(PromoPayload().ToDictionary().size(), 2u);
  const auto partB = PromoPayloadPartBBuilder("b1").Text(7, "b7").Build()->ToDictionary();
  EXPECT_EQ(partB.size(), 7u);
  EXPECT_EQ(partB.Get("name").As<std::string>(), "b1");
  EXPECT_EQ(partB.Get("count").As<std::string>(), "");
}

TEST_F(Promo, EveryPayloadReplyGoesToTheOneCallback) {
  const auto heard = base::MakeShared<Heard<PromoPayloadResult>>();
  PromoPayloadBridge& bridge = *PromoPayloadBridge::Instance();
  bridge.Completed.Add({heard.Get(), &Heard<PromoPayloadResult>::Hear});
  bridge.OnReply("0" + f + "abc");
  bridge.OnReply("1" + f + "7|oops");
  EXPECT_THROW(bridge.OnReply("x" + f + "abc"), base::FormatError);
  EXPECT_THROW(bridge.OnReply("0"), base::RangeError);
  ASSERT_EQ(heard->results.size(), 2u);
  EXPECT_TRUE(heard->results[0].IsSuccess());
  EXPECT_EQ(heard->results[0].Text, "abc");
  EXPECT_EQ(heard->results[1].Error()->Code(), 7);
  EXPECT_EQ(heard->results[1].Error()->Message(), "oops");
  EXPECT_EQ(heard->results[1].Text, "");
}

TEST_F(Promo, GroupQueriesSendSevenOrElevenFieldsAndAreReadByTheirFlagAtReplyTime) {
  PromoRequestBBuilder builder;
  builder.SetTimeRange(10, 20, PromoEnumA::Day).SetExtraNumber(4).SetEntry(PromoRecordTable::At(12));
  const auto request = builder.Build();
  EXPECT_EQ(request->RangeMode, 1);
  PromoRequestBridgeA& bridge = *PromoRequestBridgeA::Instance();
  bridge.SendB(request);
  const std::string id = std::to_string(request->RequestId);
  EXPECT_EQ(recorder->Calls()[0].arguments[0].As<std::string>(),
            fmt::format("{1}{0}10{0}20{0}Day{0}4{0}0{0}{2}", f, id, PromoRecordTable::At(12)->Value()));

  const auto twoEntries = PromoRequestBBuilder()
                              .SetEntries(PromoRecordTable::At(12), PromoRecordTable::At(33))
                              .SetRangeMode3(7, PromoEnumA::Week)
                              .Build();
  bridge.SendB(twoEntries);
  EXPECT_EQ(base::Split(recorder->Calls()[1].arguments[0].As<std::string>(), f).size(), 11u);
  EXPECT_EQ(base::Split(recorder->Calls()[1].arguments[0].As<std::string>(), f).back(), "Week");
  EXPECT_THROW(bridge.SendB(PromoRequestBBuilder().Build()), base::NullError);

  const auto heard = Listen(*request);
  request->HasSecondEntry = true;
  bridge.OnReplyB(id + f + "0" + f + f + "3" + l + "1" + l + "2");
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_TRUE(heard->results[0].Grouped);
  EXPECT_EQ(heard->results[0].Buckets.size(), 1u);
  EXPECT_FALSE(bridge.PendingB().Contains(request->RequestId));

  bridge.SendFixed2();
  EXPECT_EQ(recorder->Calls().back().arguments[0].As<std::string>(), PromoRequestBridgeA::kFixedText2);
}

TEST_F(Promo, TimeRequestsKeepTheirKindsAndNamesOnce) {
  PromoTimeRequestBuilder builder;
  builder.SetTimeRange(5, 9, 3).AddKind(PromoRecordTable::At(4)).AddKind(PromoRecordTable::At(18));
  builder.AddName("a").AddName("a").AddName("b");
  EXPECT_EQ(builder.Build()->Kinds.size(), 1u);
  EXPECT_EQ(builder.Build()->Names, (std::vector<std::string>{"a", "b"}));
  builder.ClearNames();
  EXPECT_TRUE(builder.Build()->Names.empty());
  EXPECT_EQ(builder.Build()->EndTime, 9);
  EXPECT_NO_THROW(builder.Build()->RaiseCompleted());
}

TEST_F(Promo, ATimeRequestStartsOverZeroToOneAndItsBuilderGoesOnChangingTheOneItHandedOut) {
  PromoTimeRequestBuilder builder;
  const base::Shared<PromoTimeRequest> request = builder.Build();
  EXPECT_EQ(request->StartTime, 0);
  EXPECT_EQ(request->EndTime, 1);
  EXPECT_EQ(request->TimeUnit, 0);
  EXPECT_TRUE(request->Kinds.empty());
  EXPECT_TRUE(request->Names.empty());

  builder.SetTimeRange(9, 5, 3);
  EXPECT_EQ(std::tuple(request->StartTime, request->EndTime, request->TimeUnit), std::tuple(9, 5, 3))
      << "an end before the start is kept as it came";
  builder.AddKind(PromoRecordTable::At(4))
      .AddKind(base::MakeShared<PromoRecordTable>(PromoRecordTable::At(4)->Value()))
      .AddKind(PromoRecordTable::At(1));
  ASSERT_EQ(request->Kinds.size(), 2u) << "a kind read from the same text is the same kind";
  EXPECT_EQ(request->Kinds[1], PromoRecordTable::At(1));
  builder.AddName("dusk").AddName("dawn").ClearNames().AddName("dawn").AddName("dawn");
  EXPECT_EQ(request->Names, (std::vector<std::string>{"dawn"}));

  struct Heard : base::SharedObject {
    void Hear() { ++count; }
    int count = 0;
  };
  request->RaiseCompleted();
  const auto heard = base::MakeShared<Heard>();
  request->Completed.Add({heard.Get(), &Heard::Hear});
  request->RaiseCompleted();
  EXPECT_EQ(heard->count, 1);
}

TEST_F(Promo, TimeRequestsTakeTheNextIdsAlsoAfterARestart) {
  const int32_t first = PromoTimeRequestBuilder().Build()->RequestId;
  EXPECT_EQ(base::MakeShared<PromoTimeRequest>()->RequestId, first + 1);
  EXPECT_EQ(PromoRequestABuilder().Build()->RequestId, first + 2) << "one counter for every request";
  Restart();
  EXPECT_EQ(PromoTimeRequestBuilder().Build()->RequestId, first + 3);
}

TEST_F(Promo, AListenerHearsEveryNoticeAndStaysRegistered) {
  struct Notices : base::SharedObject {
    void Notice(int32_t id) { ids.push_back(id); }
    void Data(int32_t, const PromoPoint& point) { starts.push_back(point.StartTime()); }
    std::vector<int32_t> ids;
    std::vector<int64_t> starts;
  };
  const auto listener =
      PromoRequestDBuilder().SetItem(PromoRecordTable::At(7)).SetPair(60, PromoEnumA::Second).Build();
  const auto notices = base::MakeShared<Notices>();
  listener->First.Add({notices.Get(), &Notices::Notice});
  listener->Second.Add({notices.Get(), &Notices::Notice});
  listener->Third.Add({notices.Get(), &Notices::Data});
  PromoRequestBridgeC& bridge = *PromoRequestBridgeC::Instance();
  bridge.SendD(listener);
  const std::string id = std::to_string(listener->RequestId);
  EXPECT_EQ(recorder->Calls()[0].arguments[0].As<std::string>(),
            id + l + PromoRecordTable::At(7)->Value() + l + "60" + l + "Second");
  bridge.OnReplyD2(id);
  bridge.OnReplyD3(id);
  bridge.OnReplyD3(id);
  bridge.OnReplyD1(id + l + "5" + l + "6" + l + "steps" + f + "3" + l);
  bridge.OnReplyD2("999999");
  EXPECT_EQ(notices->ids.size(), 3u);
  EXPECT_EQ(notices->starts, std::vector<int64_t>{5});
  EXPECT_THROW(bridge.OnReplyD1(id + l + "x" + l + "6"), base::FormatError);
  EXPECT_TRUE(bridge.PendingD().Contains(listener->RequestId));
}

}  // namespace
}  // namespace mobile
