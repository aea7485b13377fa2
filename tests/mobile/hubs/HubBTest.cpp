/*
 * Tests numbered requests going out to native code and the answers hub B turns into events. A
 * request sends its number with each call, and the hub can pass that number on. Answers arrive as
 * one text split by the field separator; the fixture's subscribers write each event as a line in
 * heard, which the tests compare in order.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubB.h"
#include "mobile/native/Separators.h"

namespace mobile {
namespace {

class HubB : public HubsTest {
 protected:
  HubB() {
    SdkEventHubB::PartsReady() += base::ValuesOnly([this](const SdkPartsResult& result) {
      std::string line = "parts " + std::to_string(result.Code());
      // Brackets make an empty part visible: "a", "" and "b" are logged as [a] [] [b].
      for (const std::string& part : result.Parts()) line += " [" + part + "]";
      heard.push_back(line);
    });
    SdkEventHubB::RecordReady() += base::ValuesOnly([this](const SdkHubBRecordResult& result) {
      heard.push_back("record " + std::to_string(result.Code()) + " " + result.Record().TextA() + " " +
                      result.Record().TextB() + " " + (result.Record().Flag() ? "true" : "false"));
    });
  }
  std::vector<std::string> heard;
  const std::string sep{kFieldSeparator};
};

// Constructing a request already makes a native call, which is why the list begins with two of
// them. An empty map still goes out, as two empty texts. In the filled map k2 has an empty value:
// the keys are joined by the separator, while the values text is just v1.
TEST_F(HubB, RequestsTakeConsecutiveNumbersAndSendTheirValues) {
  SdkRequest first("made");
  SdkRequest second(std::nullopt);
  EXPECT_EQ(first.Id(), 1);
  EXPECT_EQ(second.Id(), 2);
  first.CallNative1("a");
  first.CallNative2("b");
  first.CallNative3("c");
  first.CallNative4("d");
  second.SetNumber(-7);
  base::OrderedMap<std::string, std::string> pairs;
  second.SetPairs(pairs);
  pairs.Set("k1", "v1");
  pairs.Set("k2", "");
  second.SetPairs(pairs);
  SdkEventHubB& hub = *SdkEventHubB::Instance();
  hub.CallNative1(true);
  hub.CallNative2(second);
  EXPECT_EQ(CallList(), (std::vector<std::string>{
                            R"(requestCallWithIdString i1 t"made")", "requestCallWithIdString i2 null",
                            R"(requestCallWithIdStringB i1 t"a")", R"(requestCallWithIdStringC i1 t"b")",
                            R"(requestCallWithIdStringE i1 t"c")", R"(requestCallWithIdStringD i1 t"d")",
                            "requestCallWithIntPair i2 i-7", R"(requestCallWith3 i2 t"" t"")",
                            "requestCallWith3 i2 t\"k1" + sep + "k2\" t\"v1\"",
                            "requestCallWithBoolValue btrue", "requestCallWithIntValue i2"}));
}

TEST_F(HubB, PairsHoldingTheSeparatorAreRefusedBeforeAnyCall) {
  SdkRequest request("r");
  // Drops the call made by the constructor, so that the final check sees calls from SetPairs
  // alone.
  recorder->Clear();
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"k" + sep, "v"}, {"k", "v" + sep}}) {
    base::OrderedMap<std::string, std::string> pairs;
    // A good pair stands before the bad one, so a call sent pair by pair would show up in the
    // recorder.
    pairs.Set("fine", "fine");
    pairs.Set(key, value);
    EXPECT_THROW(request.SetPairs(pairs), base::ArgumentError);
  }
  EXPECT_TRUE(recorder->Calls().empty());
}

// An empty parts message is one empty part, not an empty list. In a record the second piece
// becomes TextA and the first TextB; pieces after the flag are ignored. For the two error methods
// a null text means code 1.
TEST_F(HubB, AnswersBecomeResults) {
  SdkEventHubB& hub = *SdkEventHubB::Instance();
  Send(hub, "OnPartsMessage", std::string(""));
  Send(hub, "OnPartsMessage", "a" + sep + sep + "b");
  Send(hub, "OnPartsError", std::string("4"));
  Send(hub, "OnPartsError", base::Value());
  Send(hub, "OnRecordMessage", "a" + sep + "b" + sep + "TRUE" + sep + "extra");
  Send(hub, "OnRecordMessage", "a" + sep + sep + " false");
  Send(hub, "OnRecordError", std::string("0"));
  Send(hub, "OnRecordError", base::Value());
  EXPECT_EQ(heard, (std::vector<std::string>{"parts 0 []", "parts 0 [a] [] [b]", "parts 4", "parts 1",
                                             "record 0 b a true", "record 0  a false", "record 0   false",
                                             "record 1   false"}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(HubB, MalformedAnswersAreOneWarningAndNoEvent) {
  SdkEventHubB& hub = *SdkEventHubB::Instance();
  const struct {
    const char* method;
    // Here null is refused, unlike in the error methods. A record needs three pieces, and its flag
    // must be true or false in words: "1" does not count.
    base::Value text;
  } kMalformed[] = {
      {"OnPartsMessage", base::Value()},
      {"OnPartsError", std::string("bad")},
      {"OnRecordError", std::string("1.5")},
      {"OnRecordMessage", "a" + sep + "b"},
      {"OnRecordMessage", "a" + sep + "b" + sep + "yes"},
      {"OnRecordMessage", "a" + sep + "b" + sep + "1"},
      {"OnRecordMessage", base::Value()},
  };
  for (const auto& message : kMalformed) {
    warnings.clear();
    Send(hub, message.method, message.text);
    ASSERT_EQ(warnings.size(), 1u) << message.method;
    EXPECT_NE(warnings[0].find(std::string("SdkEventHubB.") + message.method), std::string::npos);
  }
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace mobile
