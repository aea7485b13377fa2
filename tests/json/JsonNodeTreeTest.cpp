/*
 * Tests a JSON tree whose scalars are kept as text, from the lenient cutter that builds it to its
 * three written forms: compact, indented and binary. Lookups on the tree return placeholders for
 * what is missing, and several tests pin down when a placeholder turns into a real child. The
 * binary layout is compared with bytes that Python packs independently, and random documents from
 * the oracle go through every form and must keep their text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Text.h"
#include "json/JsonOracle.h"
#include "util/json/JsonNodeTree.h"

namespace util {
namespace {

// Dereferences the result of Parse, so it suits only texts with a bracket; "12" and the empty text
// give no node and are checked apart.
std::string Compact(std::string_view text) { return JsonNodeTree::Parse(text)->ToString(); }

TEST(JsonNodeTree, CutsTextAtQuotesCommasColonsAndBrackets) {
  // A word is stored when a comma or closing bracket follows it, so "[1,2" keeps only "1", and an
  // empty word is dropped. White space outside quotes vanishes, which turns b c into "bc". A raw
  // line feed inside quotes is dropped while a raw tab stays. Outside quotes a backslash takes the
  // next character with it, so a\,b becomes "ab". The kind of closing bracket does not matter.
  const struct {
    std::string_view text;
    std::string_view written;
  } cases[] = {
      {R"({"a": 1, "b": [true, null, "x"]})", R"({"a":"1","b":["true","null","x"]})"},
      {R"({"only": ""})", "{}"},
      {"[1,,2]", R"(["1","2"])"},
      {"[\"a\\nb\", \"c\nd\"]", R"(["a\nb","cd"])"},
      {"[1,2", R"(["1"])"},
      {"[1],2,", R"(["1","2"])"},
      {"{a: b c, \"k k\":[ x ]}", R"({"a":"bc","k k":["x"]})"},
      {"{\"\":\"gone\", \" t \":{}}", R"({"t":{}})"},
      {"[\"\\u00e9\\ud83d\\ude00\\udc00\\u0041\\/\\q\"]",
       "[\"\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD"
       "A/q\"]"},
      {"[a\\,b]", R"(["ab"])"},
      {"[\"\x01\x1F\t\"]", R"(["\u0001\u001f\t"])"},
      {"[\"a\xFF\"]", "[\"a\xEF\xBF\xBD\"]"},
      {"[1}", R"(["1"])"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Compact(text), written) << text;
  EXPECT_FALSE(JsonNodeTree::Parse("12"));
  EXPECT_FALSE(JsonNodeTree::Parse(""));
  // After the outermost bracket the container stays current, and a later one is taken into it.
  const JsonNode last = JsonNodeTree::Parse("[1][2]");
  EXPECT_EQ(last->ToString(), R"(["2"])");
}

TEST(JsonNodeTree, RefusesWhatItCannotCut) {
  for (const std::string_view text : {"[1]]", "[\"open", "[\"ends in \\", "a:1,[2]", "[\"\\u12\"]",
                                      "[\"\\u12G4\"]", "[\"\\u", "[\"\\u123"}) {
    EXPECT_THROW(JsonNodeTree::Parse(text), base::FormatError) << text;
  }
  // The depth limit is 512. These brackets are never closed, so only the depth decides: 512 pass
  // and 513 are refused.
  EXPECT_NO_THROW(JsonNodeTree::Parse(std::string(512, '[')));
  EXPECT_THROW(JsonNodeTree::Parse(std::string(513, '[')), base::FormatError);
  EXPECT_THROW(JsonNodeTree::Parse(std::string(100000, '{')), base::FormatError);
}

TEST(JsonNodeTree, EscapesControlCharactersForStrictReaders) {
  // Only control characters below 0x20, the quote and the backslash are escaped; 0x7F, the slash
  // and the two bytes of é pass through unchanged.
  EXPECT_EQ(JsonNodeTree::Escape("\b\t\n\f\r\"\\\x01\x1F\x7F/\xC3\xA9"),
            "\\b\\t\\n\\f\\r\\\"\\\\\\u0001\\u001f\x7F/\xC3\xA9");
}

TEST(JsonNodeTree, WritesIndentedTextThatReadsBackTheSame) {
  const JsonNode tree = JsonNodeTree::Parse(R"({"a":[1,{"b":"c"}],"d":{}})");
  // An empty object still takes two lines, its closing brace indented to its own level.
  EXPECT_EQ(tree->ToIndentedString(""),
            "{\n  \"a\": [\n    \"1\",\n    {\n      \"b\": \"c\"\n    }\n  ],\n  \"d\": {\n  }\n}");
  EXPECT_EQ(JsonNodeTree::Parse(tree->ToIndentedString(""))->ToString(), tree->ToString());
}

TEST(JsonNodeTree, LookupsNeverFailAndWritesThroughThemAttach) {
  const JsonNode object = JsonNodeTree::Parse("{}");
  // The lookup adds nothing to the object. It gives a placeholder that compares equal to null and
  // remembers where a value would go.
  const JsonNode missing = object->Get("x");
  EXPECT_TRUE(JsonNodeTree::IsNull(missing));
  EXPECT_TRUE(JsonNodeTree::Equals(missing, nullptr));
  EXPECT_FALSE(JsonNodeTree::Equals(object, nullptr));
  EXPECT_EQ(missing->ToString(), "");
  EXPECT_EQ(JsonNodeTree::ToText(missing), std::nullopt);
  // The first write turns the placeholder into an object {"y":"v"} stored under "x" in its parent.
  missing->Set("y", JsonNodeTree::FromText("v"));
  EXPECT_EQ(object->ToString(), R"({"x":{"y":"v"}})");
  // The placeholder is used up by that write. A second one throws instead of being lost; to go on,
  // look "x" up again.
  EXPECT_THROW(missing->Set("z", JsonNodeTree::FromText("w")), base::StateError);

  const JsonNode other = JsonNodeTree::Parse("{}");
  // Reading a number from a missing child is also a write: it attaches "0" under "x".
  EXPECT_EQ(other->Get("x")->AsInt(), 0);
  EXPECT_EQ(other->ToString(), R"({"x":"0"})");
  // Each step of the chain stays a placeholder until the final write, which attaches them all.
  // Index 3 is not padded, so the array ends up with one element.
  other->Get("p")->Get("q")->At(3)->SetAsBool(true);
  EXPECT_EQ(other->Get("p")->ToString(), R"({"q":["true"]})");

  const JsonNode array = JsonNodeTree::Parse("[1]");
  EXPECT_TRUE(JsonNodeTree::IsNull(array->At(1)));
  array->At(1)->SetAsDouble(0.5);
  // An array ignores the key, so the new object is appended as the third element after "1" and the
  // 0.5.
  array->Get("ignored")->AsObject()->Add("", JsonNodeTree::FromText("g"));
  EXPECT_EQ(array->Count(), 3);
  const JsonNode generated = array->At(2);
  EXPECT_EQ(generated->Count(), 1);
  // An empty key is replaced by a generated one of 36 characters. The second empty key below must
  // get a different one, or the count would stay at 1.
  const std::string key = std::get<0>(*generated->AsObject().As<JsonObjectNode>()->Members().begin());
  EXPECT_EQ(key.size(), 36u);
  generated->Add("", JsonNodeTree::FromText("h"));
  EXPECT_EQ(generated->Count(), 2);
}

TEST(JsonNodeTree, ChangesAndTypedViews) {
  const JsonNode tree =
      JsonNodeTree::Parse(R"({"a":" 42 ","b":"1,000.5","c":"TRUE","d":"no","e":"2147483648"})");
  EXPECT_EQ(tree->Get("a")->AsInt(), 42);
  EXPECT_EQ(tree->Get("b")->AsDouble(), 1000.5);
  EXPECT_TRUE(tree->Get("c")->AsBool());
  // The text "no" is not read as false, although the same text gives 0 as a number below.
  EXPECT_TRUE(tree->Get("d")->AsBool());
  EXPECT_EQ(tree->Get("d")->AsFloat(), 0.0f);
  // 2147483648 is one more than an int can hold, and the result is 0 rather than a wrapped number
  // or an exception.
  EXPECT_EQ(tree->Get("e")->AsInt(), 0);
  EXPECT_EQ(JsonValueNode(0.1f).Value(), "0.1");
  // Doubles are written with 15 significant digits, so a third comes back slightly changed; the
  // float above gives "0.1" rather than its longer exact value.
  EXPECT_EQ(JsonValueNode(1.0 / 3).Value(), "0.333333333333333");
  EXPECT_EQ(JsonValueNode(false).Value(), "false");
  EXPECT_EQ(tree->At(1)->Value(), "1,000.5");
  EXPECT_EQ(tree->Remove("a")->Value(), " 42 ");
  // Positions close up after a removal: with "a" gone, index 0 is "b".
  EXPECT_EQ(tree->Remove(0)->Value(), "1,000.5");
  const JsonNode c = tree->Get("c");
  EXPECT_EQ(tree->Remove(c), c);
  // The node is no longer a child, so removing it again gives null and changes nothing.
  EXPECT_EQ(tree->Remove(c), nullptr);
  EXPECT_EQ(tree->Remove("zz"), nullptr);
  EXPECT_EQ(tree->ToString(), R"({"d":"no","e":"2147483648"})");
  // A value node may be made without text, but it cannot be written.
  EXPECT_THROW(JsonNodeTree::FromText(std::nullopt)->ToString(), base::StateError);
  EXPECT_THROW(JsonNodeTree::Parse("[]")->SaveToCompressedBase64(), base::Error);
}

TEST(JsonNodeTree, BinaryFormMatchesBytesBuiltWithPythonStruct) {
  // A 200-byte key needs a length prefix of two bytes, seven bits each with the low ones first:
  // 0xC8, 0x01.
  const std::string key(200, 'k');
  // A scalar is stored as a number only if that number writes back as the same text. So 12 becomes
  // an int, 1.5 and 0.1 floats and 3.14159265358979 a double, while 3.0, 007 and
  // 0.30000000000000004 stay strings. Likewise true is a boolean but True a string.
  const JsonNode tree = JsonNodeTree::Parse(
      "{\"n\":[12,1.5,3.0,007,True,true,-2147483648,0.1,0.30000000000000004,3.14159265358979],\"" + key +
      "\":{},\"\xC3\xA9\":[x]}");
  base::BinaryWriter writer;
  tree->Serialize(writer);
  const char* script = R"(import struct
def text(t):
    b = t.encode('utf-8'); n = len(b); out = b''
    while n >= 0x80:
        out += bytes([(n & 0x7f) | 0x80]); n >>= 7
    return out + bytes([n]) + b
out = struct.pack('<Bi', 2, 3) + text('n') + struct.pack('<Bi', 1, 10)
out += struct.pack('<Bi', 4, 12) + struct.pack('<Bf', 7, 1.5) + struct.pack('<B', 3) + text('3.0')
out += struct.pack('<B', 3) + text('007') + struct.pack('<B', 3) + text('True') + struct.pack('<BB', 6, 1)
out += struct.pack('<Bi', 4, -2147483648) + struct.pack('<Bf', 7, 0.1)
out += struct.pack('<B', 3) + text('0.30000000000000004') + struct.pack('<Bd', 5, 3.14159265358979)
out += text('k' * 200) + struct.pack('<Bi', 2, 0)
out += text('\u00e9') + struct.pack('<Bi', 1, 1) + struct.pack('<B', 3) + text('x')
print(out.hex()))";
  std::string printed;
  ASSERT_EQ(RunPython({"-c", script}, &printed), 0) << printed;
  EXPECT_EQ(base::ToHex(writer.Buffer()), base::Trim(printed));
}

TEST(JsonNodeTree, RefusesBadBinaryData) {
  // A container count is checked against the bytes that remain: 01ffffff7f claims 2147483647 items
  // and 01ffffffff claims -1, both with nothing behind them. In 020100000001 one byte follows, so
  // the count passes and the missing key byte is what fails. In 03ff the length prefix itself is
  // unfinished.
  const struct {
    std::string_view hex;
    std::string_view error;
  } cases[] = {
      {"09", "tag 9"},           {"01ffffff7f", "claims"},          {"01ffffffff", "claims"},
      {"0201000000", "claims"},  {"020100000001", "ends too soon"}, {"0205", "ends too soon"},
      {"03ff", "ends too soon"}, {"0302", "ends too soon"},         {"0401", "ends too soon"},
      {"", "ends too soon"},
  };
  for (const auto& [hex, error] : cases) {
    try {
      JsonNodeTree::LoadFromBase64(base::ToBase64(base::FromHex(hex)));
      ADD_FAILURE() << hex;
    } catch (const base::FormatError& failure) {
      EXPECT_TRUE(base::ContainsText(failure.what(), error)) << hex << ": " << failure.what();
    }
  }
  std::string deep;
  // Each group is an array tag with a count of 1, so the data nests 100000 deep while each outer
  // count looks plausible; it must end in an exception, not in a stack overflow.
  for (int i = 0; i < 100000; ++i) deep += base::FromHex("0101000000");
  base::BinaryReader reader(deep);
  EXPECT_THROW(JsonNodeTree::Deserialize(reader), base::FormatError);
}

TEST(JsonNodeTree, SavesToFilesWithoutShorteningThem) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "deep" / "tree.bin";
  // The folder "deep" does not exist yet, so saving has to create it.
  JsonNodeTree::Parse(R"(["a long text that leaves bytes behind"])")->SaveToFile(file);
  JsonNodeTree::Parse("[1]")->SaveToFile(file);
  EXPECT_EQ(JsonNodeTree::LoadFromFile(file)->ToString(), R"(["1"])");
  // "[1]" takes 10 bytes, 5 for the array header and 5 for the int. A larger file shows that the
  // tail of the first save is still there, and loading stops before it.
  EXPECT_GT(base::ReadFile(file).size(), 10u);
  std::stringstream stream;
  JsonNodeTree::Parse("{\"k\":[true]}")->SaveToStream(stream);
  EXPECT_EQ(JsonNodeTree::LoadFromStream(stream)->ToString(), R"({"k":["true"]})");
  EXPECT_THROW(JsonNodeTree::LoadFromFile(folder.Path() / "missing"), base::IoError);
}

TEST(JsonNodeTree, AgreesWithPythonAndKeepsItsTextThroughBinaryAndBase64) {
  const JsonOracle oracle(23, 10000);
  std::vector<std::string> written;
  for (const std::string& document : oracle.Documents()) {
    const JsonNode tree = JsonNodeTree::Parse(document);
    written.push_back(tree->ToString());
    ASSERT_EQ(JsonNodeTree::LoadFromBase64(tree->SaveToBase64())->ToString(), written.back()) << document;
    ASSERT_EQ(JsonNodeTree::Parse(tree->ToIndentedString(""))->ToString(), written.back()) << document;
  }
  // The tree turns every scalar into a string, so Python is asked to compare texts rather than
  // values.
  EXPECT_EQ(oracle.Check(written, true), "");
}

}  // namespace
}  // namespace util
