/*
 * Checks the JSON reader and writer against generated trees and against hand-picked edge cases.
 * Each line the script prints is parsed, written back and compared with itself, so the writer's
 * spacing and number format must match the generator's exactly. The other tests pin what faulty
 * text gives: broken structure reads as null instead of throwing, while a damaged string keeps
 * what could be read.
 */
#include "util/ModelCheck.h"
#include "util/UtilTest.h"
#include "util/json/JsonValue.h"

namespace util {
namespace {

TEST(JsonValueTest, RoundTripsFiveThousandTreesWrittenByPython) {
  int trees = 0;
  ReadScriptOutput("json_trees.py 5000", [&](const std::string& line) {
    EXPECT_EQ(JsonValue::Stringify(JsonValue::Parse(line)), line);
    ++trees;
  });
  // The comparison runs once per printed line, so a script that printed nothing would pass without
  // this count.
  EXPECT_EQ(trees, 5000);
}

TEST(JsonValueTest, ReadsNumbersStringsAndTheirFaults) {
  EXPECT_EQ(JsonValue::Parse("1E5").As<double>(), 100000.0);
  EXPECT_EQ(JsonValue::Parse("1.5E5").As<double>(), 150000.0);
  EXPECT_EQ(JsonValue::Parse("-42").As<std::int64_t>(), -42);
  EXPECT_EQ(JsonValue::Parse("12x").As<std::int64_t>(), 0);
  EXPECT_TRUE(JsonValue::Parse("").IsNull());
  EXPECT_TRUE(JsonValue::Parse(std::nullopt).IsNull());
  EXPECT_TRUE(JsonValue::Parse("   ").IsNull());
  EXPECT_TRUE(JsonValue::Parse(std::string(100'000, '[')).IsNull());
  // The nesting limit lies between these two cases: 512 arrays inside one another still parse, and
  // 513 give null.
  EXPECT_TRUE(JsonValue::Parse(std::string(512, '[') + std::string(512, ']')).Is<JsonList>());
  EXPECT_TRUE(JsonValue::Parse(std::string(513, '[') + std::string(513, ']')).IsNull());
  EXPECT_EQ(JsonValue::Parse(R"("lone \uD800 high")").As<std::string>(), "lone \uFFFD high");
  EXPECT_EQ(JsonValue::Parse(R"("\ud83d\ude00")").As<std::string>(), "😀");
  // The text ends inside the escape. What was read before it is kept, and the partial escape adds
  // nothing.
  EXPECT_EQ(JsonValue::Parse(R"("cut \u00)").As<std::string>(), "cut ");
  EXPECT_EQ(JsonValue::Parse(R"("a\/b\q")").As<std::string>(), "a/b");
  EXPECT_TRUE(JsonValue::Parse(R"({"a" 1})").IsNull());
  EXPECT_TRUE(JsonValue::Parse("[1, 2").IsNull());
  EXPECT_TRUE(JsonValue::Parse("[1, :2]").IsNull()) << "ends, and the array is not valid";
  EXPECT_TRUE(JsonValue::Parse(R"({"a": [:]})").IsNull());
  const JsonDictionary repeated = JsonValue::Parse(R"({"k":1,"j":2,"k":3})").As<JsonDictionary>();
  // A repeated key keeps its first place but takes the last value, so k stays ahead of j and holds
  // 3.
  EXPECT_EQ(JsonValue::Stringify(Value(repeated)), R"({"k":3,"j":2})");
  // A whole floating-point number keeps its ".0", which tells 3.0 from the integer 7 when the text
  // is read again.
  EXPECT_EQ(JsonValue::Stringify(Value(JsonList{Value('x'), Value(2.5f), Value(3.0), Value(7)})),
            R"(["x",2.5,3.0,7])");
}

TEST(JsonValueTest, SplitsObjectsWithoutCountingBracesInStrings) {
  EXPECT_EQ(*JsonValue::SplitObjects(R"([{"a":1},{"b":{"c":"}"}}, {"d":"\"{"}])"),
            (std::vector<std::string>{R"({"a":1})", R"({"b":{"c":"}"}})", R"({"d":"\"{"})"}));
  EXPECT_TRUE(JsonValue::SplitObjects("")->empty());
  EXPECT_TRUE(JsonValue::SplitObjects("[]")->empty());
  // Absent text gives no list at all, unlike empty text, which gives an empty list.
  EXPECT_FALSE(JsonValue::SplitObjects(std::nullopt));
}

}  // namespace
}  // namespace util
