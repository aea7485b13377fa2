/*
 * Tests two pairs of JSON readers and writers, the token codec and the compact one, mostly side by
 * side. Shared tables show the lenient grammar both accept, and separate tests pin down where they
 * differ: in white space and in the case of hex digits. The parser is also driven token by token,
 * and the oracle has Python judge what both codecs make of random documents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "base/Errors.h"
#include "json/JsonOracle.h"
#include "util/json/CompactJson.h"
#include "util/json/JsonTokenCodec.h"
#include "util/json/JsonTokenParser.h"
#include "util/json/JsonTokenWriter.h"

namespace util {
namespace {

using base::Value;

enum class Weather { Sunny, Rainy };
// A free function beside the enumeration, since an enum cannot carry a static member as the
// described structs do.
void Describe(base::TypeBuilder<Weather>& type) {
  type.Enumerator("Sunny", Weather::Sunny).Enumerator("Rainy", Weather::Rainy);
}

Value List(std::initializer_list<Value> items) { return Value(JsonList(items)); }

Value Map(std::initializer_list<std::pair<std::string, Value>> members) {
  // A key that is already present is set again, not added twice.
  JsonMap map;
  for (const auto& [key, value] : members) map.Set(key, value);
  return Value(std::move(map));
}

// Both readers agree wherever only the four JSON white-space characters occur.
using Reader = Value (*)(std::optional<std::string_view>);
// Both have the same signature, so one loop can run each case through both.
const Reader kReaders[] = {&JsonTokenCodec::Deserialize, &CompactJson::Deserialize};

TEST(JsonTokenReaders, ReadTheLenientGrammar) {
  // Whole numbers are expected as 64-bit integers, so the wanted values are spelled with that type
  // instead of int.
  const std::int64_t one = 1;
  // Commas are optional and may repeat, but an unclosed container makes the whole result null. A
  // stray colon or wrong bracket counts as a null element, so [1:2] has three. The last of two
  // equal keys wins. A dot or exponent makes a double, and so does 9223372036854775808, one past
  // the largest 64-bit integer. A string cut off by the end of the text keeps what it had, and
  // text after the first value is ignored.
  const struct {
    std::string_view text;
    Value wanted;
  } cases[] = {
      {"", {}},
      {" \t\r\n ", {}},
      {"[1, 2.5, \"a\\n\", true, null]", List({one, 2.5, std::string("a\n"), true, {}})},
      {"[1,2", {}},
      {"{\"a\" 1}", {}},
      {"{\"a\":1,\"a\":2,\"b\":3}", Map({{"a", std::int64_t{2}}, {"b", std::int64_t{3}}})},
      {"[1 2,,3,]", List({one, std::int64_t{2}, std::int64_t{3}})},
      {"[1 , 2 ]", List({one, std::int64_t{2}})},
      {"True", {}},
      {"[1:2]", List({one, {}, std::int64_t{2}})},
      {"[1}]", List({one, {}})},
      {"[1][2]", List({one})},
      {"12", std::int64_t{12}},
      {"12.0", 12.0},
      {"-", std::int64_t{0}},
      {"-.", 0.0},
      {"1e5", 100000.0},
      {"1.5e3", 1500.0},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"9223372036854775808", 9223372036854775808.0},
      {"9007199254740993", std::int64_t{9007199254740993}},
      {"\"a\\/b\\x\\\"\"", std::string("a/b\"")},
      {"\"\\ud83d\\ude00\"", std::string("\xF0\x9F\x98\x80")},
      {"\"\\ud800x\\udc00\"", std::string("\xEF\xBF\xBDx\xEF\xBF\xBD")},
      {"\"\\u00e9\\u0001\"", std::string("\xC3\xA9\x01")},
      {"\"a\xFF"
       "b\"",
       std::string("a\xEF\xBF\xBD"
                   "b")},
      {"\"ab\\u12", std::string("ab")},
      {"\"ab\\u", std::string("ab")},
      {"\"ab", std::string("ab")},
      {std::string_view("[1]\0xyz", 7), List({std::int64_t{1}})},
      {"\"ab\\", std::string("ab")},
      {"{\"k\":[{}]} trailing", Map({{"k", List({Map({})})}})},
  };
  for (const Reader read : kReaders) {
    for (const auto& [text, wanted] : cases) {
      EXPECT_EQ(read(text), wanted) << text;
    }
    EXPECT_TRUE(read(std::nullopt).IsNull());
    // Four characters that are not all hex digits throw, whereas an escape cut off by the end of
    // the text merely ends the string.
    EXPECT_THROW(read("\"\\u12G4\""), base::FormatError);
  }
}

TEST(JsonTokenReaders, DifferInWhatTheyTakeForWhiteSpace) {
  // A no-break space: any Unicode white space for the token codec, a part of the word for the compact one.
  EXPECT_EQ(JsonTokenCodec::Deserialize("[true\u00A0,\u3000false]"), List({true, false}));
  // The compact reader sees one unknown word here, and that makes the whole array null, not just
  // the element.
  EXPECT_TRUE(CompactJson::Deserialize("[true\u00A0,false]").IsNull());
  EXPECT_EQ(CompactJson::Deserialize("[true\t,\nfalse ]"), List({true, false}));
}

TEST(JsonTokenReaders, GiveNullPastFiveHundredAndTwelveLevels) {
  for (const Reader read : kReaders) {
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_FALSE(read(nested(512)).IsNull());
    EXPECT_TRUE(read(nested(513)).IsNull());
    EXPECT_TRUE(read(std::string(100000, '[')).IsNull());
    // Too deep a value inside an object voids the object as well, not only that member.
    EXPECT_TRUE(read("{\"a\":" + nested(600) + "}").IsNull());
    // The bound is on the value, not on the parser: one parse after another starts from the top.
    EXPECT_FALSE(read(nested(400)).IsNull());
  }
}

TEST(JsonTokenReaders, ExposeTheirTokensAndRefuseUseAfterDispose) {
  // Openers, strings and colons are only peeked at, so the caller takes the character itself or
  // lets ParseString do it. Commas, closing brackets and unknown words are consumed, which is why
  // NextToken can follow directly after them.
  JsonTokenParser parser("  {\"a\" : tru, ]");
  using Token = JsonTokenParser::Token;
  EXPECT_EQ(parser.NextToken(), Token::ObjectOpen);
  EXPECT_EQ(parser.NextChar(), '{');
  EXPECT_EQ(parser.NextToken(), Token::String);
  EXPECT_EQ(parser.ParseString(), "a");
  EXPECT_EQ(parser.NextToken(), Token::Colon);
  EXPECT_EQ(parser.NextChar(), ':');
  EXPECT_EQ(parser.NextToken(), Token::None);  // "tru" is no keyword
  EXPECT_EQ(parser.NextToken(), Token::Comma);
  EXPECT_EQ(parser.NextToken(), Token::ArrayClose);
  EXPECT_EQ(parser.NextToken(), Token::None);
  EXPECT_EQ(parser.PeekChar(), -1);
  // The Unicode line separator breaks a word for the token parser but not for the compact one.
  EXPECT_TRUE(parser.IsWordBreak(U'\u2028'));
  EXPECT_FALSE(CompactJsonParser("").IsWordBreak(U'\u2028'));
  EXPECT_EQ(static_cast<int>(CompactJsonParser::Token::Null), 11);
  parser.Dispose();
  // Disposal must be noticed by the parser itself and reported as a state error.
  EXPECT_THROW(parser.ParseValue(), base::StateError);
}

TEST(JsonTokenWriters, WriteCompactTextWithEscapes) {
  base::RegisterTypes<Weather, std::vector<int>, base::OrderedMap<int, std::string>>();
  // Not a number and the infinities have no JSON form and become null. The float and the double
  // 0.1 are written alike, an enumerator by its name, a char as a string and an int map key as
  // quoted text. The unsigned value is the largest of 64 bits and must not turn negative.
  const Value tree =
      Map({{"k", std::int64_t{1}},
           {"t", std::string("a/b\"c\\\b\t\n\f\r\x01\x7F\xC3\xA9\xF0\x9F\x98\x80")},
           {"l", List({true, false, {}, 0.1f, 0.1, 2.5, std::int64_t{9007199254740993}})},
           {"n", List({std::nan(""), HUGE_VAL, -HUGE_VAL, std::numeric_limits<float>::infinity()})},
           {"o", List({Weather::Rainy, 'x', 7, 8u, std::uint64_t{18446744073709551615u}})},
           {"v", std::vector<int>{1, 2}},
           {"m", base::OrderedMap<int, std::string>{{3, "c"}}}});
  const std::string rest =
      ",\"l\":[true,false,null,0.1,0.1,2.5,9007199254740993],\"n\":[null,null,null,null],"
      "\"o\":[\"Rainy\",\"x\",7,8,18446744073709551615],\"v\":[1,2],\"m\":{\"3\":\"c\"}}";
  EXPECT_EQ(JsonTokenCodec::Serialize(tree),
            "{\"k\":1,\"t\":\"a/b\\\"c\\\\\\b\\t\\n\\f\\r\\u0001\\u007F\\u00E9\\uD83D\\uDE00\"" + rest);
  EXPECT_EQ(CompactJson::Serialize(tree),
            "{\"k\":1,\"t\":\"a/b\\\"c\\\\\\b\\t\\n\\f\\r\\u0001\\u007f\\u00e9\\ud83d\\ude00\"" + rest);
  EXPECT_EQ(JsonTokenCodec::Serialize({}), "null");
  // A byte that is not valid UTF-8 is written as the replacement character.
  EXPECT_EQ(CompactJson::Serialize(std::string("\xFF")), "\"\\ufffd\"");
}

TEST(JsonTokenCodecs, AgreeWithPythonOnTenThousandDocuments) {
  const JsonOracle oracle(19, 10000);
  std::vector<std::string> token;
  std::vector<std::string> compact;
  for (const std::string& document : oracle.Documents()) {
    token.push_back(JsonTokenCodec::Serialize(JsonTokenCodec::Deserialize(document)));
    compact.push_back(CompactJson::Serialize(CompactJson::Deserialize(document)));
    // Reading our own text back and writing it again changes nothing.
    ASSERT_EQ(JsonTokenCodec::Serialize(JsonTokenCodec::Deserialize(token.back())), token.back()) << document;
  }
  // Here Python compares real values, so a number that turned into a string would count as a
  // difference.
  EXPECT_EQ(oracle.Check(token, false), "");
  EXPECT_EQ(oracle.Check(compact, false), "");
}

}  // namespace
}  // namespace util
