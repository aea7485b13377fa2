/*
 * Checks JSON parsing, lookup and writing through the public interface of Json. Refused input and
 * wrong types surface as JsonError, and many cases compare the start of its message, which holds
 * the source name and the line. The writing test feeds its own output back to the parser, so that
 * the two halves are held to each other.
 */
#include "base/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace base {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, ValuesKnowTheirLines) {
  const Json json = Json::Parse("// A comment.\n{\n\"a\": 1\n,\"b\": [\n\"x\",\n2.5]}", "units.json");
  EXPECT_EQ(json.Place(), "units.json:2");
  EXPECT_EQ(json.At("a").Place(), "units.json:3");
  EXPECT_EQ(json.At("b").At(1).Place(), "units.json:6");
  EXPECT_THAT([&] { json.At("b").At(0).AsInt(); },
              ThrowsMessage<JsonError>("units.json:5: expected a whole number, found a text"));
  EXPECT_THAT([&] { json.AllowOnly({"a"}); },
              ThrowsMessage<JsonError>(StartsWith("units.json:4: unknown field \"b\"")));
}

TEST(Json, MalformedTextIsRefusedWithItsPlace) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "f:1: syntax error"},
      {"{\n\"a\": 1,\n}", "f:3: syntax error"},
      {"1 2", "f:1: syntax error"},
      {"\n1e999", "f:2: number overflow"},
      {"{\n\"a\": 1,\n\"a\": 2}", "f:2: the key \"a\" occurs twice"},
      {std::string(100000, '['), "f:1: nested too deeply"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Json::Parse(bad.first, "f"); }, ThrowsMessage<JsonError>(StartsWith(bad.second)));
  }
  EXPECT_THAT([] { Json::Parse("4294967296").AsInt(); }, ThrowsMessage<JsonError>(HasSubstr("32 bits")));
}

TEST(Json, ANulByteIsRefusedWithItsPlaceAndNothingAfterItIsDropped) {
  using namespace std::string_literals;
  // The s suffix keeps the whole length; a plain literal would be cut at its first NUL and the
  // case would lose its point.
  const std::pair<std::string, const char*> cases[] = {
      {"123\0"s, "f:1: "},
      {"[1]\0xyz"s, "f:1: "},
      {"{\"a\":1}\0garbage"s, "f:1: "},
      {"{\n\"a\": [1,\n2]\n}\0"s, "f:4: "},
      {"[1,\0 2]"s, "f:1: "},
      {"[1\n// a note\0\n]"s, "f:2: "},
      {"\"a\0b\""s, "f:1: "},
      {"\0"s, "f:1: "},
  };
  for (const auto& [text, place] : cases) {
    EXPECT_THAT([&] { Json::Parse(text, "f"); },
                ThrowsMessage<JsonError>(AllOf(StartsWith(place + "syntax error"s), HasSubstr("NUL"))))
        << testing::PrintToString(text);
  }
}

TEST(Json, WritingKeepsKeyOrderAndShortFloats) {
  Json json;
  json.Set("z", 1);
  json.Set("a", 0.1f);
  json.Set("list", {}).Add("é\n");
  // Setting a key again replaces the value but keeps the key's first position, so "z" is still
  // written before "a".
  json.Set("z", true);
  EXPECT_EQ(json.ToString(), R"({"z":true,"a":0.1,"list":["é\n"]})");
  EXPECT_EQ(Json::Parse(json.ToString(Json::Layout::Indented)), json);

  // The source is a part of the target, so the assignment must not lose it while the old value
  // goes.
  json = json.At("list");
  EXPECT_EQ(json.ToString(), R"(["é\n"])");
}

}  // namespace
}  // namespace base
