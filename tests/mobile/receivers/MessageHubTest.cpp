/*
 * Feeds packed texts to the native message hub and checks the records, texts and states its events
 * hand out, then checks how outgoing calls pack their arguments. Incoming texts are split at a
 * separator and their numbers parsed; a text that fails leaves a warning and raises no event. The
 * listeners write into one list of strings, so a single comparison covers both content and order.
 */
#include <gtest/gtest.h>

#include "mobile/hubs/HubsFixture.h"
#include "mobile/native/Separators.h"
#include "mobile/receivers/SdkNativeMessageHub.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

class MessageHub : public HubsTest {
 protected:
  // Puts the separator between fields only, so n fields give n - 1 separators and an empty last
  // field still leaves a separator at the end.
  static std::string Fields(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(kFieldSeparator) : "") + fields[i];
    return text;
  }
  // Bound while the fixture is being constructed: the constructor of HubsTest has run by then, but
  // SetUp() has not.
  SdkNativeMessageHub& hub = *SdkNativeMessageHub::Instance();
  std::vector<std::string> heard;
};

TEST_F(MessageHub, RecordsTakeTheirFieldsInTheHubsOrder) {
  SdkNativeMessageHub::RecordBReceived() += base::ValuesOnly([&](const HubRecordB& r) {
    heard.push_back(r.a + r.b + r.c + r.d + r.e + " " + std::to_string(r.m) + " " + std::to_string(r.n));
  });
  SdkNativeMessageHub::RecordAReceived() +=
      base::ValuesOnly([&](const HubRecordA& r) { heard.push_back(r.a + r.b + r.c + r.d); });
  SdkNativeMessageHub::PartsReceived() += base::ValuesOnly([&](const std::vector<std::string>& parts) {
    heard.push_back(std::to_string(parts.size()) + " parts");
  });
  // The text carries c ahead of a and b, so the letters sent as "c", "a", "b" must be heard as
  // "abc". The two numbers are the ends of the 32-bit range.
  Send(hub, "OnRecordB", Fields({"c", "a", "b", "d", "e", "-2147483648", "2147483647"}));
  Send(hub, "OnRecordA", Fields({"w", "x", "", "z"}));
  // An empty text is one empty part, not zero parts, just as three empty fields are three parts.
  Send(hub, "OnParts", std::string());
  Send(hub, "OnParts", Fields({"", "", ""}));
  EXPECT_EQ(heard, (std::vector<std::string>{"abcde -2147483648 2147483647", "wxz", "1 parts", "3 parts"}));
  EXPECT_TRUE(warnings.empty());

  heard.clear();
  // Four ways to fail: six fields where seven are needed, a number one above the 32-bit maximum,
  // three fields where four are needed, and a message with no text. Each leaves its own warning,
  // in sending order, naming the class and method.
  Send(hub, "OnRecordB", Fields({"c", "a", "b", "d", "e", "1"}));
  Send(hub, "OnRecordB", Fields({"c", "a", "b", "d", "e", "1", "2147483648"}));
  Send(hub, "OnRecordA", Fields({"w", "x", "y"}));
  Send(hub, "OnParts", base::Value());
  EXPECT_TRUE(heard.empty());
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_NE(warnings[0].find("SdkNativeMessageHub.OnRecordB"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[3].find("SdkNativeMessageHub.OnParts"), std::string::npos) << warnings[3];
}

TEST_F(MessageHub, TextsAndMessagesReachTheirOwnEvents) {
  SdkNativeMessageHub::TextResultReceived() += base::ValuesOnly([&](const HubTextResult& r) {
    heard.push_back(r.Payload() + (r.Result() ? " code " + std::to_string(r.Result()->Code()) : " bare"));
  });
  SdkNativeMessageHub::MessageAReceived() +=
      base::ValuesOnly([&](const std::string& t) { heard.push_back("A " + t); });
  SdkNativeMessageHub::MessageCReceived() +=
      base::ValuesOnly([&](const std::string& t) { heard.push_back("C " + t); });
  // This method does not split its text, so "p|q" arrives whole and without a result. The variant
  // below attaches a result with code 0.
  Send(hub, "OnTextResult", std::string("p|q"));
  Send(hub, "OnTextResultWithDefault", std::string("p"));
  Send(hub, "OnMessageA", std::string("one"));
  // With no listener on its event this message passes without a trace, while the empty text after
  // it still raises an event.
  Send(hub, "OnMessageB", std::string("nobody listens"));
  Send(hub, "OnMessageC", std::string(""));
  EXPECT_EQ(heard, (std::vector<std::string>{"p|q bare", "p code 0", "A one", "C "}));
}

TEST_F(MessageHub, AnAccountStateLogsOnlyItsStateAndRaisesTheFixedResultUnlessItCarriesACode) {
  std::vector<std::string> results;
  SdkNativeMessageHub::RequestStateReceived() += base::ValuesOnly([&](const SocialRequestState& state) {
    results.push_back(std::to_string(state.error->Code()) + " " + state.error->Message() + " [" +
                      state.accessToken + state.renewalToken + state.scope + "] " +
                      std::to_string(state.lifetime));
  });
  // Emptied so that the search below covers only what this one message logs. The state "2" must
  // appear in the log behind its prefix, and the second field must not appear in any line.
  lines.clear();
  Send(hub, "OnRequestStateText", Fields({"2", "secret-code-77"}));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], "-1 the account sent no sign-in code [] 0");
  for (const std::string& line : lines) EXPECT_EQ(line.find("secret-code-77"), std::string::npos) << line;
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(SdkNativeMessageHub::kStateLogPrefix) + "2"),
            lines.end());

  // A state that is not a number, a state without a second field and an empty text: each gives a
  // warning and no result.
  for (const std::string bad : {"x|y", "1", ""}) Send(hub, "OnRequestStateText", bad);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(MessageHub, CallsPackTheirTextsForTheirNativeMethods) {
  SdkSettingsAsset::Instance().DialogStyle = 6;
  // Only the first two texts go to the native side. The third stays in the hub, where KeyC() reads
  // it back.
  hub.Configure("ka", "kb", "kc");
  EXPECT_EQ(hub.KeyC(), "kc");
  hub.ShowDialog("T", "M");
  // A missing message travels as null and not as an empty text. The 6 that ends both dialog calls
  // is the DialogStyle set above.
  hub.ShowMessage("T", std::nullopt);
  base::OrderedMap<std::string, std::string> pairs;
  // Each pair is written as key|value; and the list end follows the last one. An empty map
  // therefore sends the list end alone, and the empty value of k2 gives "k2|;".
  hub.SendPairs("empty", pairs);
  pairs.Set("k1", "v1");
  pairs.Set("k2", "");
  hub.SendPairs("two", pairs);
  SdkNativeMessageHub::Command5();
  SdkNativeMessageHub::SendText2("s");
  const std::string end(kListEnd);
  EXPECT_EQ(CallList(),
            (std::vector<std::string>{R"(messageHubConfigure t"ka" t"kb")", R"(dialogCallWith3 t"T" t"M" i6)",
                                      R"(dialogCallWith3 t"T" null i6)",
                                      "messageHubSendPairs t\"empty\" t\"" + end + "\"",
                                      "messageHubSendPairs t\"two\" t\"k1|v1;k2|;" + end + "\"",
                                      "utilityAltCall0 ", R"(dialogCallWithString t"s")"}));

  recorder->Clear();
  // A "|" in a key or a ";" in a value would be taken for a separator by the reader of the packed
  // text, so SendPairs must throw, and do so before any native call is recorded.
  for (const auto& [key, value] :
       std::vector<std::pair<std::string, std::string>>{{"a|b", "v"}, {"k", "x;y"}}) {
    base::OrderedMap<std::string, std::string> bad;
    bad.Set(key, value);
    EXPECT_THROW(hub.SendPairs("bad", bad), base::ArgumentError) << key;
  }
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_EQ(hub.GetText(HubTextKind::AccountName), "");
  EXPECT_FALSE(hub.QueryState());
}

}  // namespace
}  // namespace mobile
