/*
 * Runs signed social requests against a local HTTP server and compares what arrived with an
 * independent computation in Python. The usual path is to serve an address, start a request, step
 * the world until the shared listener holds a reply, and then read the server's record of the
 * request. The signature is mostly computed again from the received method, address, query and
 * header, because nonce and time differ between runs. The server's address must be set before a
 * request starts, since endpoints are built from it. Further tests cover refused arguments,
 * failures and missing or malformed credentials.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "mobile/services/social/SignedSocialRequest.h"
#include "mobile/social/SocialFixture.h"
#include "support/LoopbackServer.h"

namespace mobile {
namespace {

constexpr char kAccountPath[] = "/v1/account/verify";

class SignedRequests : public SocialTest {
 protected:
  // The base constructor has already stored the client key and reported an account, and the server
  // member exists before this body runs, so its address can be taken here.
  SignedRequests() { SocialWeb::SetBaseAddress(server.Url()); }

  /// Starts a request with the parameters and subscribes to it.
  SignedSocialRequest& Begin(const std::vector<std::pair<std::string, std::string>>& parameters = {}) {
    SignedSocialRequest& request = SignedSocialRequest::Create();
    for (const auto& [key, value] : parameters) request.AddParameter(key, value);
    request.Start(SocialWeb::Endpoint(kAccountPath));
    // Subscribing after Start loses no reply: even a request without credentials reports its
    // failure in a later frame.
    request.Completed += {heard.Get(), &HeardReplies::Hear};
    return request;
  }

  /// What Python computes of the request that the server received.
  base::Json Recompute(const LoopbackServer::Request& received) {
    // The URL is built from the path that arrived, not from the one asked for. The secrets come
    // from the fixture because the protocol keeps them out of the request.
    base::Json input;
    input.Set("method", received.method);
    input.Set("url", server.Url(received.path));
    input.Set("query", received.query);
    input.Set("authorization", received.headers.at("authorization"));
    input.Set("consumer_secret", kClientSecret);
    input.Set("token_secret", kTokenSecret);
    return PythonCheck("oauth", input);
  }

  // Returns the value as the header holds it, still percent-encoded, or an empty text after a
  // recorded failure when the key is missing. The key enters the pattern unescaped, so it must
  // hold no characters special to a regex.
  static std::string ProtocolValue(const std::string& header, const std::string& key) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(header, match, std::regex(key + "=\"([^\"]*)\""))) << header;
    return match[1];
  }

  LoopbackServer server;
  // One listener collects the replies of all requests in a test, so a test that loops over cases
  // has to clear it between them.
  base::Shared<HeardReplies> heard = base::MakeShared<HeardReplies>();
};

TEST_F(SignedRequests, PythonRecomputesTheSignatureAndFindsEscapedValuesIntact) {
  server.Serve(kAccountPath, {.body = R"({"id":1})"});
  // The '&' and '=' inside the first value must travel as %26 and %3D, or the server would read
  // them as separators and find another parameter.
  Begin({{"q", "a&b=c d é"}, {"count", "42"}, {"plain", "x"}});
  ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20));
  ASSERT_TRUE(heard->replies[0].ok) << heard->replies[0].text;
  EXPECT_EQ(heard->replies[0].text, R"({"id":1})");

  const LoopbackServer::Request received = server.Requests().at(0);
  EXPECT_EQ(received.method, "GET");
  EXPECT_EQ(received.query, "q=a%26b%3Dc%20d%20%C3%A9&count=42&plain=x");
  EXPECT_EQ(received.headers.at("x-social-client"), "tactics/1");
  const base::Json checked = Recompute(received);
  EXPECT_EQ(checked.At("computed").AsText(), checked.At("sent").AsText())
      << checked.At("base_string").AsText();
  // Python gives a list of values for each key, hence the index 0. The size of 3 also shows that
  // no protocol value went into the query.
  EXPECT_EQ(checked.At("query").At("q").At(0).AsText(), "a&b=c d é");
  EXPECT_EQ(checked.At("query").Size(), 3u);

  const std::string& header = received.headers.at("authorization");
  EXPECT_EQ(ProtocolValue(header, "oauth_consumer_key"), kClientKey);
  EXPECT_EQ(ProtocolValue(header, "oauth_token"), kAccessToken);
  EXPECT_EQ(ProtocolValue(header, "oauth_version"), "1.0");
  EXPECT_FALSE(engine::GameObject::Find("SignedSocialRequest"));
}

TEST_F(SignedRequests, AnAddressWithASpaceAndAFragmentGetsItsParametersAndTheSignatureOfWhatWasSent) {
  server.Serve("/v1/a%20b", {.body = "{}"});
  SignedSocialRequest& request = SignedSocialRequest::Create();
  request.AddParameter("q", "x y");
  // The raw space has to go out as %20, the fragment has to stay behind, and the added pair has to
  // follow the existing query after an '&', giving k=1&q=x%20y.
  request.Start(server.Url("/v1/a b?k=1#part"));
  request.Completed += {heard.Get(), &HeardReplies::Hear};
  ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20));
  ASSERT_TRUE(heard->replies[0].ok) << heard->replies[0].text;

  const LoopbackServer::Request received = server.Requests().at(0);
  EXPECT_EQ(received.path, "/v1/a%20b");
  EXPECT_EQ(received.query, "k=1&q=x%20y");
  const base::Json checked = Recompute(received);
  EXPECT_EQ(checked.At("computed").AsText(), checked.At("sent").AsText())
      << checked.At("base_string").AsText();
}

TEST_F(SignedRequests, TwoRequestsOfOneFrameCarryDifferentNoncesOfSixteenRandomBytes) {
  server.Serve(kAccountPath, {.body = "{}"});
  // No frame runs between the two starts, so both carry the same timestamp and only the nonce
  // tells them apart.
  Begin();
  Begin();
  ASSERT_TRUE(RunUntilReally([&] { return heard->replies.size() == 2; }, 20));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const std::string first = ProtocolValue(requests[0].headers.at("authorization"), "oauth_nonce");
  const std::string second = ProtocolValue(requests[1].headers.at("authorization"), "oauth_nonce");
  EXPECT_NE(first, second);
  // Sixteen bytes at two lowercase hex digits each make 32 characters.
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
  EXPECT_EQ(ProtocolValue(requests[0].headers.at("authorization"), "oauth_timestamp"),
            ProtocolValue(requests[1].headers.at("authorization"), "oauth_timestamp"));
  for (const auto& request : requests) {
    const base::Json checked = Recompute(request);
    EXPECT_EQ(checked.At("computed").AsText(), checked.At("sent").AsText());
  }
}

TEST_F(SignedRequests, TheClockAndTheNonceSourceAreHandedIn) {
  // 2007-10-01 12:34:56 UTC, the moment of the OAuth 1.0 example.
  settings.startDate = base::DateTime(2007, 10, 1, 12, 34, 56, base::DateTimeKind::Utc);
  // The start date is set before the restart, and the credentials and server address are then
  // given again as the constructors gave them.
  Restart();
  Prepare();
  SocialWeb::SetBaseAddress(server.Url());
  SignedSocialRequest::SetNonceSource([] { return std::string("kllo9940pd9333jh"); });
  server.Serve(kAccountPath, {.body = "{}"});
  SignedSocialRequest& request = Begin();
  const std::string header = request.Authorization();
  // Seconds since 1970: 13787 whole days are 1191196800, and 12:34:56 adds 45296.
  EXPECT_EQ(ProtocolValue(header, "oauth_timestamp"), "1191242096");
  EXPECT_EQ(ProtocolValue(header, "oauth_nonce"), "kllo9940pd9333jh");
  EXPECT_TRUE(header.starts_with("OAuth oauth_nonce=")) << header;
  EXPECT_TRUE(header.ends_with("oauth_version=\"1.0\"")) << header;
  ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20));
}

TEST_F(SignedRequests, ProtocolKeysAndRepeatedKeysAreRefused) {
  SignedSocialRequest& request = SignedSocialRequest::Create();
  request.AddParameter("a", 1);
  // A key is refused on its second use even though the value differs, and the number 1 before it
  // was accepted as a value.
  EXPECT_THROW(request.AddParameter("a", "2"), base::ArgumentError);
  EXPECT_THROW(request.AddParameter("oauth_token", "forged"), base::ArgumentError);
  request.Start(server.Url(kAccountPath));
  // A request starts once; the second call throws even with the same address.
  EXPECT_THROW(request.Start(server.Url(kAccountPath)), base::StateError);
}

TEST_F(SignedRequests, FailuresCompleteOnceWithAMessageAndTheObjectGoes) {
  server.Serve("/error", {.status = 500, .body = "broken"});
  server.Serve("/stall", {.body = "{\"a\": 1}", .stalls = true});
  // The stalled answer never completes, so this limit has to end it well before the wait below
  // gives up.
  SocialWeb::SetTimeoutSeconds(1);
  const struct {
    std::string url;
    std::string message;
  } cases[] = {
      {server.Url("/error"), "HTTP 500"},
      {server.Url("/stall"), "The social service at"},
      {"http://127.0.0.1:1/refused", "The social service at"},
  };
  for (const auto& [url, message] : cases) {
    heard->replies.clear();
    SignedSocialRequest& request = SignedSocialRequest::Create();
    request.Start(url);
    request.Completed += {heard.Get(), &HeardReplies::Hear};
    ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20)) << url;
    // Two more frames give a second completion the chance to show itself before the replies are
    // counted.
    RunFrames(2);
    ASSERT_EQ(heard->replies.size(), 1u) << url;
    EXPECT_FALSE(heard->replies[0].ok);
    EXPECT_NE(heard->replies[0].text.find(message), std::string::npos) << heard->replies[0].text;
    // The body of an error answer must not leak into the message, which names the status only.
    EXPECT_EQ(heard->replies[0].text.find("broken"), std::string::npos);
    EXPECT_FALSE(engine::GameObject::Find("SignedSocialRequest")) << url;
  }
}

TEST_F(SignedRequests, WithoutASignedInAccountNothingIsSent) {
  // Token and secret are joined by '|', so this reports an account with both of them empty.
  SdkSocialSession::Instance()->OnValues("|");
  Begin();
  RunFrames(3);
  ASSERT_EQ(heard->replies.size(), 1u);
  EXPECT_FALSE(heard->replies[0].ok);
  EXPECT_EQ(heard->replies[0].text, SignedSocialRequest::kMissingCredentials);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SignedRequests, ALineBreakInAReportedTokenCannotAddAHeader) {
  server.Serve(kAccountPath, {.body = "{}"});
  // Everything before the '|' is the token, line break included. Written raw into the header, it
  // would end that line and begin a header of its own.
  SdkSocialSession::Instance()->OnValues("token\r\nX-Forged: 1|secret");
  Begin();
  ASSERT_TRUE(RunUntilReally([&] { return !heard->replies.empty(); }, 20));
  const LoopbackServer::Request received = server.Requests().at(0);
  EXPECT_FALSE(received.headers.contains("x-forged"));
  // The carriage return, line feed, colon and space become %0D, %0A, %3A and %20, so the whole
  // text stays inside one quoted value.
  EXPECT_EQ(ProtocolValue(received.headers.at("authorization"), "oauth_token"), "token%0D%0AX-Forged%3A%201");
}

TEST_F(SignedRequests, TheProbeSignsItsOneParameterAndLogsTheReply) {
  server.Serve(kAccountPath, {.body = R"({"id":7})"});
  std::vector<std::string> lines;
  // The lines are declared before the sink, so they outlive it and its callback has a vector to
  // write to until the end.
  const base::LogSink sink([&lines](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
  Spawn<SignedRequestProbe>("Probe").Run();
  // The reply is read from the third line, so the test waits for three.
  ASSERT_TRUE(RunUntilReally([&] { return lines.size() >= 3; }, 20));
  EXPECT_NE(lines[0].find("Signed request ok: True"), std::string::npos) << lines[0];
  EXPECT_NE(lines[2].find(R"({"id":7})"), std::string::npos) << lines[2];
  EXPECT_EQ(server.Requests().at(0).query, "include_entities=1");
  const base::Json checked = Recompute(server.Requests().at(0));
  EXPECT_EQ(checked.At("computed").AsText(), checked.At("sent").AsText());
}

}  // namespace
}  // namespace mobile
