/*
 * Checks the JSON layer from both sides, reading through Deserialize or the parser directly and
 * writing through Serialize. One test compares whole documents against Python's JSON with the help
 * of JsonOracle, and the others pin single rules. They fix which malformed texts are repaired,
 * which read as null and which throw, since callers see these as three different outcomes.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "json/JsonOracle.h"
#include "mobile/services/ServiceJson.h"

namespace mobile {
namespace {

using util::JsonList;
using util::JsonMap;

TEST(ServiceJson, TreesItWritesLoadInPythonAndPythonsTextsReadBack) {
  const util::JsonOracle oracle(2801, 2000);
  std::vector<std::string> outputs;
  // A document is read and written again before the check, so a mismatch may come from the reader
  // or the writer.
  for (const std::string& document : oracle.Documents())
    outputs.push_back(ServiceJson::Serialize(ServiceJson::Deserialize(document)));
  EXPECT_EQ(oracle.Check(outputs, /*asTexts=*/false), "");
}

TEST(ServiceJson, ReadsLeniently) {
  // A repeated key keeps one entry, and the later value wins.
  const base::Value twice = ServiceJson::Deserialize(R"({"a":1,"a":2})");
  EXPECT_EQ(twice.As<JsonMap>().size(), 1u);
  EXPECT_EQ(twice.As<JsonMap>().Get("a").As<int64_t>(), 2);
  // A missing comma, a doubled one and a trailing one are all passed over, but a missing colon or
  // closing brace turns the whole result into null, not into a partial map.
  EXPECT_EQ(ServiceJson::Serialize(ServiceJson::Deserialize("[1 2,,3,]")), "[1,2,3]");
  EXPECT_TRUE(ServiceJson::Deserialize(R"({"a" 1})").IsNull());
  EXPECT_TRUE(ServiceJson::Deserialize(R"({"a":1)").IsNull());
  EXPECT_EQ(ServiceJson::Deserialize("[12]").As<JsonList>()[0].As<int64_t>(), 12);
  EXPECT_EQ(ServiceJson::Deserialize("[12.0]").As<JsonList>()[0].As<double>(), 12.0);
  EXPECT_EQ(ServiceJson::Deserialize("[-]").As<JsonList>()[0].As<int64_t>(), 0);
  // An unknown escape is dropped with its letter, so \x vanishes while \/ gives a plain slash.
  EXPECT_EQ(ServiceJson::Deserialize(R"(["a\xb\/c"])").As<JsonList>()[0].As<std::string>(), "ab/c");
  for (const char* empty : {"", "   "}) EXPECT_TRUE(ServiceJson::Deserialize(empty).IsNull());
  // Deserialize turns an absent text into null, where the parser beneath it throws.
  EXPECT_TRUE(ServiceJson::Deserialize(std::nullopt).IsNull());
  EXPECT_THROW(ServiceJsonParser::Parse(std::nullopt), base::ArgumentError);
  EXPECT_THROW(ServiceJson::Deserialize(R"(["\u12G4"])"), base::FormatError);
}

TEST(ServiceJson, AnEscapeThatTheTextCutsShortIsAnErrorWhereOtherCutsEndTheString) {
  for (const char* cut :
       {R"("abc\u)", R"("abc\u1)", R"("abc\u12)", R"("abc\u123)", R"(["abc\u12)", R"({"k":"\u0)"}) {
    EXPECT_THROW(ServiceJson::Deserialize(cut), base::FormatError) << cut;
    EXPECT_THROW(ServiceJsonParser::Parse(cut), base::FormatError) << cut;
  }
  using namespace std::string_literals;
  // A text that ends without its closing quote keeps what was read, and a lone final backslash is
  // dropped. A zero byte inside a string is kept as content.
  const std::pair<std::string, std::string> ended[] = {
      {R"("abc\)", "abc"},
      {R"("abc)", "abc"},
      {R"("abc\u0041)", "abcA"},
      {"\"a\0b\""s, "a\0b"s},
  };
  for (const auto& [text, string] : ended)
    EXPECT_EQ(ServiceJson::Deserialize(text).As<std::string>(), string);
  // After a complete value, the zero byte and what follows it are ignored.
  EXPECT_EQ(ServiceJson::Serialize(ServiceJson::Deserialize("[1]\0xyz"s)), "[1]");
}

TEST(ServiceJson, ReadsExponentsAndHugeIntegersAsDoubles) {
  const JsonList numbers = ServiceJson::Deserialize("[1e5,-2E-3,123456789012345678901234]").As<JsonList>();
  EXPECT_EQ(numbers[0].As<double>(), 1e5);
  EXPECT_EQ(numbers[1].As<double>(), -2e-3);
  EXPECT_EQ(numbers[2].As<double>(), 123456789012345678901234.0);
}

TEST(ServiceJson, TooDeepANestingReadsAsNullWithoutACrash) {
  EXPECT_TRUE(ServiceJson::Deserialize(std::string(100000, '[')).IsNull());
  EXPECT_TRUE(ServiceJson::Deserialize(std::string(100000, '[') + std::string(100000, ']')).IsNull());
  // 512 levels must still load, so a depth limit has to lie at or above that and below 100000.
  const std::string deepest = std::string(512, '[') + std::string(512, ']');
  EXPECT_FALSE(ServiceJson::Deserialize(deepest).IsNull());
}

TEST(ServiceJson, WritesTheLayersEscapes) {
  EXPECT_EQ(ServiceJson::Serialize(base::Value(std::string("a/b\"c"))), R"("a/b\"c")");
  EXPECT_EQ(ServiceJson::Serialize(base::Value(std::string("\u00e9\x01"))), R"("\u00e9\u0001")");
  // A character above 16 bits becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
  // upper ten bits give d83d and lower ten de00.
  EXPECT_EQ(ServiceJson::Serialize(base::Value(std::string("\U0001F600"))), R"("\ud83d\ude00")");
  EXPECT_EQ(ServiceJson::Serialize(base::Value(true)), "true");
  EXPECT_EQ(ServiceJson::Serialize(base::Value()), "null");
}

}  // namespace
}  // namespace mobile
