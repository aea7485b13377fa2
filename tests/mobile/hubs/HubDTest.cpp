/*
 * Tests how hub D reads entries, lists and numbers out of message texts. A list is split by the
 * record separator, and each record by the field separator. Well-formed messages end up as lines
 * in heard through the fixture's subscribers; malformed ones must leave one warning and no event.
 */
#include <gtest/gtest.h>

#include "mobile/hubs/HubsFixture.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/native/Separators.h"

namespace mobile {
namespace {

class HubD : public HubsTest {
 protected:
  HubD() {
    SdkEventHubD::EntriesReady() += base::ValuesOnly([this](const std::vector<SdkEntryRecord>& list) {
      std::string line = "list";
      for (const SdkEntryRecord& entry : list) line += " " + entry.Id;
      heard.push_back(line);
    });
    SdkEventHubD::EntryReadyA() += base::ValuesOnly([this](const SdkEntryRecord& entry) {
      heard.push_back("a " + entry.Id + " " + std::to_string(entry.Value) + " " +
                      std::to_string(entry.NumberB) + " " + entry.Card->TextA +
                      (entry.Card->Detail ? " detail " + entry.Card->Detail->Text : ""));
    });
    SdkEventHubD::NumberReady() += base::ValuesOnly(
        [this](const SdkHubDNumber& number) { heard.push_back("n " + std::to_string(number.Value)); });
  }
  // Builds the 15 pieces of an entry: four of its own, six for the card, the detail flag and four
  // for the detail. The detail pieces are there even when the flag is false, so a reader must go
  // by the flag. The second and fourth pieces are the 64-bit and 32-bit minimum.
  static std::string Entry(const std::string& id, bool detail) {
    return Join({id, "-9223372036854775808", "1", "-2147483648", "card", "b", "3", "u", "v", "e",
                 detail ? "True" : "false", "d", "1", "2", "3"},
                kFieldSeparator);
  }
  static std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? std::string(separator) : "") + parts[i];
    return text;
  }

  SdkEventHubD& hub = *SdkEventHubD::Instance();
  std::vector<std::string> heard;
};

// The first record of a list is its code. With 0, entries are read up to the list end marker, so
// "junk" is not parsed. With 5 the event still comes, but with an empty list although an entry
// follows.
TEST_F(HubD, EntriesAndListsBecomeEvents) {
  Send(hub, "OnEntryA", Entry("x", false));
  Send(hub, "OnEntryA", Entry("y", true));
  Send(hub, "OnEntries", Join({"0", Entry("p", false), Entry("q", true)}, kRecordSeparator));
  Send(hub, "OnEntries", Join({"0", std::string(kListEnd), "junk"}, kRecordSeparator));
  Send(hub, "OnEntries", Join({"5", Entry("p", false)}, kRecordSeparator));
  Send(hub, "OnNumber", std::string("42"));
  EXPECT_EQ(heard, (std::vector<std::string>{"a x -9223372036854775808 -2147483648 card",
                                             "a y -9223372036854775808 -2147483648 card detail d", "list p q",
                                             "list", "list", "n 42"}));
  hub.CallNative();
  hub.CallNativeC();
  EXPECT_EQ(CallList(), (std::vector<std::string>{"hubDCall0 ", "hubDCall0C "}));
}

TEST_F(HubD, AMalformedEntryOrListRaisesNothing) {
  // Ten pieces: the detail flag, which would be the eleventh, is missing.
  const std::string shortEntry = Join({"x", "1", "1", "1", "card", "b", "3", "u", "v", "e"}, kFieldSeparator);
  const struct {
    const char* method;
    base::Value text;
  } kMalformed[] = {
      {"OnEntryA", shortEntry},
      {"OnEntryB", Join({"x", "1.5", "1", "1", "card", "b", "3", "u", "v", "e", "false"}, kFieldSeparator)},
      {"OnEntryA", Join({"x", "1", "1", "1", "card", "b", "3", "u", "v", "e", "maybe"}, kFieldSeparator)},
      {"OnEntries", Join({"0", Entry("p", false), shortEntry}, kRecordSeparator)},
      {"OnEntries", std::string("zero")},
      {"OnNumber", std::string("forty")},
      {"OnText", base::Value()},
  };
  for (const auto& message : kMalformed) {
    warnings.clear();
    Send(hub, message.method, message.text);
    ASSERT_EQ(warnings.size(), 1u) << message.method;
    EXPECT_NE(warnings[0].find(std::string("SdkEventHubD.")), std::string::npos);
  }
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace mobile
