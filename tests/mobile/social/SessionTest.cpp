#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "mobile/receivers/SdkNativeMessageHub.h"
#include "mobile/services/social/AccountTokenRequests.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/services/social/SocialPostRunner.h"
#include "mobile/services/social/SocialRecords.h"
#include "mobile/social/SocialFixture.h"
#include "support/LoopbackServer.h"
#include "support/NativeRecorder.h"

namespace mobile {
namespace {

constexpr char kUtility[] = "tactics.mobile.Utility";

struct HeardResults : base::SharedObject {
  void Hear(const WebResultRecord& result) { results.push_back(result); }
  void Started() { ++started; }
  std::vector<WebResultRecord> results;
  int started = 0;
};

class Session : public SocialTest {
 protected:
  Session() : recorder(NativeRecorder::Install()) {}

  SdkSocialSession& TheSession() { return *SdkSocialSession::Instance(); }
  void Deliver(std::string_view method, std::string text = {}) {
    TheSession().GetGameObject().SendMessage(method, base::Value(std::move(text)));
  }
  size_t CallCount(std::string_view method) const { return recorder->CallsOf(kUtility, method).size(); }

  base::Shared<NativeRecorder> recorder;
  base::Shared<HeardResults> heard = base::MakeShared<HeardResults>();
};

TEST_F(Session, APostWithAPictureButNoneGivenFinishesWithAFailureAndNoNativeCall) {
  Deliver("OnLoginSucceeded");
  ASSERT_TRUE(TheSession().IsLoggedIn());
  TheSession().PostStarted += {heard.Get(), &HeardResults::Started};
  TheSession().PostFinished() += {heard.Get(), &HeardResults::Hear};
  TheSession().Post("hello", nullptr);
  EXPECT_EQ(heard->started, 1);
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_FALSE(heard->results[0].ok);
  EXPECT_EQ(CallCount("utilityCallWith2StringsB"), 0u);

  engine::Texture2D& picture = engine::Texture2D::Decode(engine::Bitmap(2, 2).EncodePng());
  TheSession().Post("hello", &picture);
  const auto calls = recorder->CallsOf(kUtility, "utilityCallWith2StringsB");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(heard->results.size(), 1u);
}

TEST_F(Session, OperationsThatNeedALoggedInUserAnswerAtOnce) {
  TheSession().LoginStarted += {heard.Get(), &HeardResults::Started};
  TheSession().LoginFinished() += {heard.Get(), &HeardResults::Hear};
  TheSession().DetailsReceived += {heard.Get(), &HeardResults::Hear};
  TheSession().RequestDetails();
  TheSession().Post("text");
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_FALSE(heard->results[0].ok);
  EXPECT_TRUE(recorder->Calls().empty());

  TheSession().LogIn();
  EXPECT_EQ(CallCount("utilityCall0"), 1u);
  Deliver("OnLoginSucceeded");
  TheSession().LogIn();
  EXPECT_EQ(CallCount("utilityCall0"), 1u);
  EXPECT_EQ(heard->started, 2);
  ASSERT_EQ(heard->results.size(), 3u);
  EXPECT_TRUE(heard->results[2].ok);
  Deliver("OnLoginFailed");
  EXPECT_TRUE(TheSession().IsLoggedIn());
  TheSession().LogOut();
  EXPECT_FALSE(TheSession().IsLoggedIn());
  EXPECT_EQ(CallCount("utilityCall0C"), 1u);
}

TEST_F(Session, OnlyTheFirstInitReachesThePhone) {
  TheSession().Init();
  TheSession().Init("other", "keys");
  const auto calls = recorder->CallsOf(kUtility, "utilityCallWith2Strings");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(TheSession().IsInitialised());
}

TEST_F(Session, TheReportedValuesAndDetailsComeFromThePhonesTexts) {
  Deliver("OnValues", "only");
  EXPECT_EQ(TheSession().ReportedValue1(), "only");
  EXPECT_EQ(TheSession().ReportedValue2(), kTokenSecret);

  TheSession().DetailsReceived += {heard.Get(), &HeardResults::Hear};
  Deliver("OnDetailsSucceeded", "not json");
  EXPECT_TRUE(heard->results.empty());
  EXPECT_FALSE(TheSession().Details());
  const std::string details = R"({"id":9,"colour":"ff8000","link_colour":"000000","latest":{"text":"hi"}})";
  Deliver("OnDetailsSucceeded", details);
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_EQ(heard->results[0].message, details);
  ASSERT_TRUE(TheSession().Details());
  EXPECT_EQ(TheSession().Details()->id, "9");
  ASSERT_TRUE(TheSession().Details()->status);
  EXPECT_EQ(TheSession().Details()->status->textA, "hi");
  EXPECT_EQ(TheSession().Details()->status->json, R"({"text":"hi"})");

  Deliver("OnStateReport", "something else");
  EXPECT_FALSE(TheSession().IsLoggedIn());
  Deliver("OnStateReport", std::string(SdkSocialSession::kLoggedInState));
  EXPECT_TRUE(TheSession().IsLoggedIn());
}

TEST_F(Session, APostRunnerLogsInAsksForTheRightPostsAndReportsOnce) {
  SocialPostRunner& runner = TheSession().PostViaRest("hello");
  runner.Completed += {heard.Get(), &HeardResults::Hear};
  EXPECT_EQ(CallCount("utilityCall0"), 1u);
  Deliver("OnLoginSucceeded");
  EXPECT_EQ(CallCount("utilityCallWith2Strings"), 1u);
  Deliver("OnStateReport", "ready");
  const auto posts = recorder->CallsOf(kUtility, "utilityCallWithString");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(heard->results.empty());
  Deliver("OnPostFailed");
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_FALSE(heard->results[0].ok);
  Deliver("OnPostSucceeded");
  EXPECT_EQ(heard->results.size(), 1u);
  RunFrames(1);
  EXPECT_FALSE(engine::GameObject::Find(std::string(SocialPostRunner::kObjectName)));

  // Logged in and allowed: the post goes out before the runner's start returns.
  SocialPostRunner& second = TheSession().PostViaRest("again");
  EXPECT_EQ(recorder->CallsOf(kUtility, "utilityCallWithString").size(), 2u);
  second.Completed += {heard.Get(), &HeardResults::Hear};
  Deliver("OnPostSucceeded");
  ASSERT_EQ(heard->results.size(), 2u);
  EXPECT_TRUE(heard->results[1].ok);
}

TEST_F(Session, APostRunnerWithAMissingPictureStillReports) {
  Deliver("OnLoginSucceeded");
  TheSession().Init();
  SocialPostRunner& runner = SocialPostRunner::Create();
  runner.Completed += {heard.Get(), &HeardResults::Hear};
  engine::Texture2D& picture = engine::Texture2D::Decode(engine::Bitmap(2, 2).EncodePng());
  engine::DestroyImmediate(&picture);
  runner.Start("text", &picture, TheSession());
  EXPECT_EQ(recorder->CallsOf(kUtility, "utilityCallWithString").size(), 1u);
  Deliver("OnPostSucceeded");
  ASSERT_EQ(heard->results.size(), 1u);
  EXPECT_TRUE(heard->results[0].ok);
}

TEST_F(Session, ArbitraryPhoneTextsAreTakenOrRefusedWithoutAnError) {
  const std::vector<base::Value> texts = {
      base::Value(),
      std::string(""),
      std::string("|"),
      std::string("||"),
      std::string("{"),
      std::string(R"({"id":1})"),
      std::string(R"({"colour":"zz"})"),
      std::string("\xff\xfe"),
      std::string(R"({"id":1,"colour":"ffffff","link_colour":"000000","latest":5})"),
  };
  for (const char* method : {"OnStateReport", "OnLoginSucceeded", "OnLoginFailed", "OnPostSucceeded",
                             "OnPostFailed", "OnDetailsSucceeded", "OnDetailsFailed", "OnValues"}) {
    for (const base::Value& text : texts) TheSession().GetGameObject().SendMessage(method, text);
  }
  EXPECT_FALSE(TheSession().Details());
}

/// The account service's token requests, on a server of our own.
class AccountTokens : public SocialTest {
 protected:
  AccountTokens() { SocialWeb::SetBaseAddress(server.Url()); }

  template <class Record>
  struct Heard : base::SharedObject {
    void Hear(const Record& record) { records.push_back(record); }
    std::vector<Record> records;
  };

  engine::Behaviour& Host() { return Spawn<engine::Behaviour>("Host"); }

  LoopbackServer server;
};

TEST_F(AccountTokens, ACodeIsTradedForTokensAndTheFormCarriesItsFields) {
  server.Serve("/v1/account/token",
               {.body = R"({"access_token":"A","refresh_token":"R","scope":"S","expires_in":3600})"});
  const auto heard = base::MakeShared<Heard<SocialRequestState>>();
  engine::Behaviour& host = Host();
  host.StartCoroutine(AccountCodeExchange(host, "c0de", "id", "se cret", "x",
                                          {heard.Get(), &Heard<SocialRequestState>::Hear}));
  ASSERT_TRUE(RunUntilReally([&] { return !heard->records.empty(); }, 20));
  const SocialRequestState& state = heard->records[0];
  EXPECT_FALSE(state.error);
  EXPECT_EQ(state.accessToken, "A");
  EXPECT_EQ(state.renewalToken, "R");
  EXPECT_EQ(state.scope, "S");
  EXPECT_EQ(state.lifetime, 3600);
  EXPECT_EQ(server.Requests().at(0).body,
            "grant_type=authorization_code&code=c0de&client_id=id&client_secret=se+cret&redirect_uri=x");
}

TEST_F(AccountTokens, AReplyOfTheWrongShapeGivesOnlyAnError) {
  const char* replies[] = {R"({"access_token":"A","expires_in":"soon"})", "[1]", "broken"};
  for (const char* reply : replies) {
    server.Serve("/v1/account/token", {.body = reply});
    const auto heard = base::MakeShared<Heard<AccountRefreshResult>>();
    engine::Behaviour& host = Host();
    host.StartCoroutine(
        AccountTokenRefresh(host, "id", "secret", "R", {heard.Get(), &Heard<AccountRefreshResult>::Hear}));
    ASSERT_TRUE(RunUntilReally([&] { return !heard->records.empty(); }, 20)) << reply;
    ASSERT_TRUE(heard->records[0].error) << reply;
    EXPECT_EQ(heard->records[0].accessToken, "") << reply;
    EXPECT_EQ(heard->records[0].lifetime, 0) << reply;
  }
  EXPECT_EQ(server.Requests().at(0).body,
            "grant_type=refresh_token&client_id=id&client_secret=secret&refresh_token=R");
}

TEST_F(AccountTokens, TheCodeRequestLogsThatAReplyCameButNotTheCode) {
  server.Serve(
      "/v1/account/code",
      {.body =
           R"({"device_code":"D-SECRET","user_code":"U-SECRET","verification_uri":"https://v","expires_in":600,"interval":5})"});
  std::vector<std::string> lines;
  const base::LogSink sink([&lines](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
  const auto heard = base::MakeShared<Heard<AccountCodeResult>>();
  engine::Behaviour& host = Host();
  host.StartCoroutine(AccountCodeRequest(host, "id", {heard.Get(), &Heard<AccountCodeResult>::Hear}));
  ASSERT_TRUE(RunUntilReally([&] { return !heard->records.empty(); }, 20));
  EXPECT_EQ(heard->records[0].textB, "U-SECRET");
  EXPECT_EQ(heard->records[0].interval, 5);
  bool answered = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    answered = answered || line.find("answered") != std::string::npos;
  }
  EXPECT_TRUE(answered);
}

TEST_F(AccountTokens, AnHttpErrorBecomesTheRecordsError) {
  const auto heard = base::MakeShared<Heard<SocialRequestState>>();
  engine::Behaviour& host = Host();
  host.StartCoroutine(
      AccountCodeExchange(host, "c", "id", "s", "x", {heard.Get(), &Heard<SocialRequestState>::Hear}));
  ASSERT_TRUE(RunUntilReally([&] { return !heard->records.empty(); }, 20));
  ASSERT_TRUE(heard->records[0].error);
  EXPECT_NE(heard->records[0].error->Message().find("HTTP 404"), std::string::npos);
}

TEST_F(AccountTokens, TheMessageHubStartsTheRequestsWithItsKeysAndRaisesTheirRecords) {
  server.Serve("/v1/account/token",
               {.body = R"({"access_token":"A","refresh_token":"R","scope":"S","expires_in":3600})"});
  server.Serve(
      "/v1/account/code",
      {.body =
           R"({"device_code":"D","user_code":"U","verification_uri":"https://v","expires_in":600,"interval":5})"});
  SdkNativeMessageHub& hub = *SdkNativeMessageHub::Instance();
  hub.Configure("back", "id", "secret");
  std::vector<std::string> heard;
  SdkNativeMessageHub::RequestStateReceived() += base::ValuesOnly([&heard](const SocialRequestState& state) {
    heard.push_back("state " + state.accessToken + state.scope);
  });
  SdkNativeMessageHub::ResultAReceived() += base::ValuesOnly(
      [&heard](const SocialResultA& result) { heard.push_back("renewed " + result.accessToken); });
  SdkNativeMessageHub::ResultBReceived() +=
      base::ValuesOnly([&heard](const SocialResultB& result) { heard.push_back("code " + result.textB); });

  hub.GetGameObject().SendMessage("OnRequestStateText", base::Value(std::string("1|c0de")));
  ASSERT_TRUE(RunUntilReally([&] { return heard.size() == 1; }, 20));
  hub.StartRequestB("R1", "id", "secret");
  ASSERT_TRUE(RunUntilReally([&] { return heard.size() == 2; }, 20));
  hub.StartRequestC("id");
  ASSERT_TRUE(RunUntilReally([&] { return heard.size() == 3; }, 20));
  EXPECT_EQ(heard, (std::vector<std::string>{"state AS", "renewed A", "code U"}));
  ASSERT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(server.Requests()[0].body,
            "grant_type=authorization_code&code=c0de&client_id=id&client_secret=secret&redirect_uri=back");
  EXPECT_NE(server.Requests()[1].body.find("refresh_token=R1"), std::string::npos)
      << server.Requests()[1].body;
  EXPECT_NE(server.Requests()[1].body.find("client_id=id&client_secret=secret"), std::string::npos);
  EXPECT_NE(server.Requests()[2].body.find("client_id=id"), std::string::npos);
}

}  // namespace
}  // namespace mobile
