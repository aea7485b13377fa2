/*
 * Runs login, logout, post and request flows through the facade and the social session and
 * compares the native calls that the callback hub makes to the reporting component. Everything
 * depends on the hub's setting: while it is off, the flows leave no report. The flows are driven
 * by raising their results by hand, so the order of the statements is the order of the reports. A
 * last test sends the hub its signal messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mobile/facade/FacadeFixture.h"
#include "mobile/facade/SdkCallbackHub.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class FlowReports : public FacadeTest {
 protected:
  /// "method arguments" of the reporting component's calls, in order.
  std::vector<std::string> Reports() const {
    std::vector<std::string> list;
    for (const NativeCall& call : recorder->Calls()) {
      // The recorder also holds calls to other native classes, which must not disturb the
      // comparison.
      if (call.nativeClass == "tactics.mobile.FlowReports")
        list.push_back(call.method + " " + DescribeNativeArguments(call.arguments));
    }
    return list;
  }

  SdkSocialSession& session = *SdkSocialSession::Instance();
};

TEST_F(FlowReports, WithoutTheSettingNoFlowReachesTheReportingComponent) {
  EXPECT_FALSE(SdkCallbackHub::IsEnabled());
  SdkCallbackHub::ReportStepA(1, 1);
  facade.LogIn();
  facade.LogOut();
  session.LogOut();
  EXPECT_TRUE(Reports().empty());
  EXPECT_FALSE(SdkCallbackHub::IsInitialized());
}

TEST_F(FlowReports, EveryFlowStepBecomesItsReportInOrder) {
  // The setting and the text have to be in place before the first flow, since the init report
  // carries the text.
  SdkSettingsAsset::Instance().CallbackHubEnabled = true;
  SdkSettingsAsset::Instance().CallbackHubTextA = "alpha";
  ASSERT_TRUE(SdkCallbackHub::IsEnabled());
  // Asked twice on purpose: the list below still holds just one init.
  ASSERT_TRUE(SdkCallbackHub::IsEnabled());

  facade.LogIn();
  facade.LogOut();
  facade.RaiseLogInResult(SdkLoginResult("x", std::nullopt, true));
  facade.RaiseLogInResult(SdkLoginResult("", std::nullopt, true));
  facade.PostTextForm("hello");
  facade.RaisePostResult(SdkFormResult(R"({"id":"p1"})", std::nullopt));
  facade.RaisePostResult(SdkFormResult("", "refused"));
  facade.RequestProfilesA(2);
  RunFrames(1);  // the refusal arrives on the facade's next update
  session.LoginStarted.Invoke();
  session.LogOut();
  session.LoginFinished().Invoke(WebResultRecord(false, ""));
  session.DetailsReceived.Invoke(WebResultRecord(false, ""));
  session.PostStarted.Invoke();
  session.PostFinished().Invoke(WebResultRecord(true, ""));
  session.PostFinished().Invoke(WebResultRecord(false, ""));

  // After init, the second number of a step tells its source: 1 for the facade, 2 for the session.
  // One action can give two reports, as LogOut gives reportStepC with 1 and then 2. The refused
  // profile request gives reportStepA with 1 at once and with 4 after the frame.
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{
                R"(init t"alpha" t"tactics")", "reportStepB i1 i1", "reportStepC i1 i1", "reportStepC i2 i1",
                R"(reportValue i1 t"")",       "reportStepB i4 i1", "reportStepD i1 i1", "reportStepD i2 i1",
                "reportStepD i3 i1",           "reportStepA i1 i1", "reportStepA i4 i1", "reportStepB i1 i2",
                "reportStepC i1 i2",           "reportStepC i2 i2", "reportStepB i3 i2", "reportStepB i4 i2",
                "reportStepD i1 i2",           "reportStepD i2 i2", "reportStepD i4 i2",
            }));
}

TEST_F(FlowReports, SignalsReachTheirSubscribersByMessage) {
  std::vector<std::string> heardSignals;
  SdkCallbackHub::SignalA() += base::ValuesOnly([&] { heardSignals.push_back("A"); });
  SdkCallbackHub::SignalC() += base::ValuesOnly([&] { heardSignals.push_back("C"); });
  SdkCallbackHub& hub = *SdkCallbackHub::Instance();
  // Nobody subscribed to the second signal, so it passes unheard and the other two arrive in the
  // order sent.
  for (const char* method : {"RaiseSignalC", "RaiseSignalB", "RaiseSignalA"})
    Send(hub, method, base::Value());
  EXPECT_EQ(heardSignals, (std::vector<std::string>{"C", "A"}));
}

}  // namespace
}  // namespace mobile
