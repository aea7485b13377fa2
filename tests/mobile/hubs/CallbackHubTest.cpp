#include <gtest/gtest.h>

#include "base/Errors.h"
#include "mobile/MobileCheck.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkRequestCallbackHub.h"
#include "mobile/native/Separators.h"

namespace mobile {
namespace {

class CallbackHub : public HubsTest {
 protected:
  static std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(kFieldSeparator) : "") + fields[i];
    return text;
  }
  SdkRequestCallbackHub& hub = *SdkRequestCallbackHub::Instance();
  std::vector<std::string> heard;
};

TEST_F(CallbackHub, AcknowledgedDataStaysPendingUntilItsLastUseIsReleased) {
  recorder->Clear();
  const base::Bytes bytes("\x00\xff\x7f hub", 7);
  hub.SendData(bytes, 0);
  hub.SendData(bytes, 2);
  hub.SendData(bytes, 1);
  const std::vector<NativeCall> calls = recorder->CallsOf("tactics.mobile.Main", "mainDCallWith3B");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(PythonDecode("base64-hex", calls[0].arguments[0].As<std::string>() + "\n"), "00ff7f20687562\n");
  EXPECT_EQ(
      DescribeNativeArguments(calls[0].arguments).substr(calls[0].arguments[0].As<std::string>().size() + 4),
      "t\"0\" i1");
  EXPECT_EQ(calls[1].arguments[2].As<int32_t>(), 0);
  ASSERT_EQ(hub.PendingRequests().size(), 1u);

  SdkRequestCallbackHub::RequestUpdated() += base::ValuesOnly(
      [&](const SdkRequestUpdate& update) { heard.push_back("update " + std::to_string(update.Value)); });
  SdkRequestCallbackHub::RequestFinished() += base::ValuesOnly(
      [&](const SdkRequestFinish& finish) { heard.push_back("finish " + std::to_string(finish.Code)); });
  Send(hub, "OnRequestUpdate", Join({"0", "t", "10", "1"}));
  Send(hub, "OnRequestUpdate", Join({"0", "t", "20", "1"}));
  Send(hub, "OnRequestFinish", Join({"0", "t", "30", "1"}));
  EXPECT_EQ(hub.FindPending(1)->UseCount, 1);
  lines.clear();
  Send(hub, "OnRequestFinish", Join({"3", "t", "40", "1"}));
  EXPECT_TRUE(hub.PendingRequests().empty());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(SdkRequestCallbackHub::kForgetPrefix) + "1"),
            1);
  Send(hub, "OnRequestFinish", Join({"0", "t", "0", "77"}));  // never sent: raised, nothing changes
  EXPECT_EQ(heard, (std::vector<std::string>{"update 10", "update 20", "finish 0", "finish 3", "finish 0"}));
}

TEST_F(CallbackHub, ASubscriberThatForgetsTheRequestCausesNoError) {
  hub.SendData("x", 0);
  SdkRequestCallbackHub::RequestUpdated() +=
      base::ValuesOnly([&](const SdkRequestUpdate&) { SdkRequestCallbackHub::Instance()->ForgetRequest(1); });
  Send(hub, "OnRequestUpdate", Join({"0", "t", "1", "1"}));
  hub.SendData("y", 0);
  SdkRequestCallbackHub::RequestFinished() +=
      base::ValuesOnly([&](const SdkRequestFinish&) { SdkRequestCallbackHub::Instance()->ForgetRequest(2); });
  Send(hub, "OnRequestFinish", Join({"0", "t", "1", "2"}));
  EXPECT_TRUE(hub.PendingRequests().empty());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(CallbackHub, RostersAreBuiltWholeOrKeptAsTheyWere) {
  EXPECT_EQ(hub.CurrentRoster()->State, -1);
  Send(hub, "OnRosterInfo", Join({"r", "info", "m1,n,3,u,v,e," + std::string(kListEnd), "1", "9000000000"}));
  const base::Shared<SdkRoster> roster = hub.CurrentRoster();
  ASSERT_EQ(roster->Members.size(), 1u);
  EXPECT_EQ(roster->FindMember("m1")->Number, 3);
  EXPECT_EQ(roster->Stamp, 9000000000);
  for (const std::string& text :
       {Join({"r2", "i", "", "1", "1"}), Join({"r2", "i", "a,b,1,u,v,e,c", "1", "1"}),
        Join({"r2", "i", std::string(kListEnd), "x", "1"}), Join({"r2", "i"})}) {
    warnings.clear();
    Send(hub, "OnRosterInfo", text);
    EXPECT_EQ(warnings.size(), 1u) << text;
  }
  EXPECT_EQ(hub.CurrentRoster(), roster);
  Send(hub, "OnRosterOpened", Join({"5", "opened"}));
  EXPECT_NE(hub.CurrentRoster(), roster);
  EXPECT_TRUE(hub.CurrentRoster()->Members.empty());
}

TEST_F(CallbackHub, EntriesOfKindZeroAreTrackedUntilRemoved) {
  std::vector<std::string> untracked;
  SdkRequestCallbackHub::UntrackedGroupRemoved() +=
      base::ValuesOnly([&](const std::string& id) { untracked.push_back(id); });
  SdkEntryRecord kindZero;
  kindZero.Id = "g0";
  SdkEntryRecord kindOne;
  kindOne.Id = "g1";
  kindOne.NumberA = 1;
  SdkEventHubD::EntryReadyA().Invoke(kindZero);
  SdkEventHubD::EntryReadyA().Invoke(kindOne);
  ASSERT_EQ(hub.TrackedGroups().size(), 1u);
  SdkEventHubD::TextReady().Invoke("g0");
  SdkEventHubD::TextReady().Invoke("g1");
  EXPECT_TRUE(hub.TrackedGroups().empty());
  EXPECT_EQ(untracked, (std::vector<std::string>{"g1"}));
}

TEST_F(CallbackHub, NoticesListsAndPairsAndTheirMalformedForms) {
  std::vector<std::string> list;
  SdkRequestCallbackHub::ListNotice(2) +=
      base::ValuesOnly([&](const std::vector<std::string>& parts) { list = parts; });
  int pairFirst = 0;
  SdkRequestCallbackHub::PairNoticeB() +=
      base::ValuesOnly([&](const SdkIntPair& pair) { pairFirst = pair.First(); });
  SdkStatusCode status = SdkStatusCode::Success;
  SdkRequestCallbackHub::StatusNoticeC() += base::ValuesOnly([&](SdkStatusCode code) { status = code; });
  Send(hub, "OnListNoticeC", std::string("a,,b"));
  Send(hub, "OnPairB", Join({"4", "9"}));
  Send(hub, "OnStatusNoticeC", std::string("5"));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(pairFirst, 9);
  EXPECT_EQ(status, SdkStatusCode::NetworkError);
  for (const auto& [method, text] :
       std::vector<std::pair<const char*, std::string>>{{"OnPacket", Join({"peer", "not*base64"})},
                                                        {"OnPacket", std::string("peer")},
                                                        {"OnRequestUpdate", Join({"0", "t", "1"})},
                                                        {"OnRequestFinish", Join({"0", "t", "1", "1x"})},
                                                        {"OnStatusNoticeA", std::string("")},
                                                        {"OnPairA", std::string("4")},
                                                        {"OnRosterOpened", Join({"x", "t"})}}) {
    warnings.clear();
    Send(hub, method, text);
    EXPECT_EQ(warnings.size(), 1u) << method << " " << text;
  }
  EXPECT_THROW(hub.SendDataTo("x", 0, {"a" + std::string(kFieldSeparator)}), base::ArgumentError);
  EXPECT_TRUE(hub.PendingRequests().empty());
}

}  // namespace
}  // namespace mobile
