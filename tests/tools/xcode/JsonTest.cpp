/*
 * Tests the lenient JSON codec and the mod files read with it. Decoded values are turned into one
 * canonical text, so a whole document can be compared at once. The codec reports failure through
 * functions that describe the latest Decode, so they must be asked before the next call. One test
 * exchanges a thousand documents with a Python script, which checks both directions.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Text.h"
#include "support/TempFolder.h"
#include "xcode/json/ModFile.h"
#include "xcode/json/TokenJsonCodec.h"

namespace xcode {
namespace {

namespace Codec = TokenJsonCodec;
using testing::HasSubstr;

/// The checker's canonical form: compact, members in order, numbers as {"n": "%.17g"}.
std::string Canonical(const JsonValue& value) {
  switch (value.Kind()) {
    case JsonKind::Null: return "null";
    case JsonKind::Boolean: return value.AsBoolean() ? "true" : "false";
    case JsonKind::Number: {
      // Forty bytes are ample: the longest result has 24 characters, made up of a sign, 17 digits,
      // a point and an exponent such as e-308.
      char digits[40];
      std::snprintf(digits, sizeof digits, "%.17g", value.AsNumber());
      return fmt::format("{{\"n\":\"{}\"}}", digits);
    }
    case JsonKind::Text: return "\"" + base::EscapeJson(value.AsText()) + "\"";
    case JsonKind::List: {
      std::string out = "[";
      for (std::size_t i = 0; i < value.Items().size(); ++i)
        out += (i ? "," : "") + Canonical(value.Items()[i]);
      return out + "]";
    }
    // Takes the remaining kinds, where Keys() and Items() run in parallel. Keys go through the
    // text branch and so are escaped in the same way as values.
    default: {
      std::string out = "{";
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        out += (i ? "," : "") + Canonical(JsonValue(value.Keys()[i])) + ":" + Canonical(value.Items()[i]);
      }
      return out + "}";
    }
  }
}

TEST(TokenJsonCodec, ReadsLenientlyAsItsRulesSay) {
  // Among the rules shown: a repeated key keeps its first place but takes the last value, extra or
  // missing commas are tolerated, text after the first value is ignored, and an unknown escape
  // such as \q vanishes along with its letter.
  const struct {
    std::string_view text;
    std::string_view canonical;
  } cases[] = {
      {"[1, 20, -3]", R"([{"n":"1"},{"n":"20"},{"n":"-3"}])"},
      {R"({"a": 1, "b": 0, "a": 2})", R"({"a":{"n":"2"},"b":{"n":"0"}})"},
      {"[,,1,,2,]", R"([{"n":"1"},{"n":"2"}])"},
      {"[1 2]", R"([{"n":"1"},{"n":"2"}])"},
      {"{,}", "{}"},
      {"[1] and then some", R"([{"n":"1"}])"},
      {R"(["a\qb"])", R"(["ab"])"},
      {R"(["\u0041\u00e9\ud83d\ude00"])", R"(["Aé😀"])"},
      {R"({"a": null})", R"({"a":null})"},
      {" \t\r\n true", "true"},
  };
  for (const auto& [text, canonical] : cases) {
    EXPECT_EQ(Canonical(Codec::Decode(text)), canonical) << text;
    EXPECT_TRUE(Codec::DecodeSucceeded()) << text;
  }
}

TEST(TokenJsonCodec, RecordsWhereAFailedReadStopped) {
  // Positions count bytes from 0. In {"a" 1} the reader wants a colon and stops at the 1, byte 5.
  // Input that ends early gives its length, as with 6 for ["open. A lone surrogate is reported at
  // its backslash, and bad UTF-8 at the first byte of its string: 8, though the bad byte is number
  // 11.
  const struct {
    std::string_view text;
    int position;
  } cases[] = {
      {"", 0},
      {"   ", 3},
      {"}", 0},
      {"[truex]", 5},
      {R"(["open)", 6},
      {R"({"a" 1})", 5},
      {R"(["\u12"])", 6},
      {R"(["\u)", 4},
      {R"(["ab\)", 5},
      {R"(["\u12G4"])", 6},
      {R"(["\ud800"])", 2},
      {R"(["\udc00"])", 2},
      {R"(["\ud800\u0041"])", 2},
      {R"([1, [2, {"a": ])", 14},
      {"[\"ok\", \"caf\xC3\"]", 8},
  };
  for (const auto& [text, position] : cases) {
    EXPECT_TRUE(Codec::Decode(text).IsNull()) << text;
    EXPECT_FALSE(Codec::DecodeSucceeded()) << text;
    EXPECT_EQ(Codec::ErrorPosition(), position) << text;
  }
  // The wrong brace is byte 31, and the excerpt starts five bytes before it, at the comma that is
  // byte 26.
  Codec::Decode("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }");
  EXPECT_EQ(Codec::ErrorExcerpt(), ", 10 }");
  // A successful read clears the excerpt left by the failure before it.
  Codec::Decode("[1]");
  EXPECT_EQ(Codec::ErrorExcerpt(), "");
}

// A malformed number raises an error, whereas the other failures return null and set a position. A
// number too large for a double has an error type of its own.
TEST(TokenJsonCodec, ThrowsForNumbersThatDoNotParse) {
  EXPECT_THROW(Codec::Decode("[-]"), base::FormatError);
  EXPECT_THROW(Codec::Decode("[1.2.3]"), base::FormatError);
  EXPECT_THROW(Codec::Decode("[1e999]"), base::RangeError);
}

TEST(TokenJsonCodec, RefusesDeepNestsInTime) {
  // The limit is 512 levels, so the reader gives up just past the 513th bracket and ignores the
  // rest. The time check guards against work that grows with the full 100000.
  const std::string deep(100000, '[');
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Codec::Decode(deep).IsNull());
  EXPECT_EQ(Codec::ErrorPosition(), 513);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_FALSE(Codec::Decode(std::string(512, '[') + std::string(512, ']')).IsNull());

  JsonValue nested = JsonValue::List();
  // The first list and 600 wrappings make 601 levels, which the encoder refuses by returning no
  // text.
  for (int i = 0; i < 600; ++i) nested = JsonValue::List({nested});
  EXPECT_EQ(Codec::Encode(nested), std::nullopt);
}

TEST(TokenJsonCodec, WritesNumbersAndEscapesAsItsRulesSay) {
  // Numbers are written with 15 significant digits. 123456789012345 has exactly 15 and stays
  // plain, while 1e15 needs 16 and gets an exponent. On the small side, 0.0001 is plain and
  // 0.00001 becomes 1E-05.
  JsonValue list = JsonValue::List(
      {42, 0.5, true, nullptr, 0.1, 1e15, 0.0001, 0.00001, 12345678901234567.0, 123456789012345.0});
  EXPECT_EQ(Codec::Encode(list),
            "[42,0.5,true,null,0.1,1E+15,0.0001,1E-05,1.23456789012346E+16,123456789012345]");
  // Characters beyond ASCII are escaped as UTF-16 units, so the emoji takes two escapes. The slash
  // and the tilde stay as they are, but the delete character is escaped.
  EXPECT_EQ(Codec::Encode(JsonValue("\a/~\x7f\"\\\b\t\n\f\ré😀")),
            R"("\u0007/~\u007f\"\\\b\t\n\f\r\u00e9\ud83d\ude00")");
  JsonValue map = JsonValue::TextMap();
  map.Set("n", "12");
  EXPECT_EQ(Codec::Encode(map), R"({"n":"12"})");
  // The extension gives no text for a bare string, although Encode accepts one.
  EXPECT_EQ(TokenJsonExtensions::ToJsonText(JsonValue("x")), std::nullopt);
  EXPECT_TRUE(TokenJsonExtensions::ParseList("[1]").has_value());
  EXPECT_FALSE(TokenJsonExtensions::ParseTable("[1]").has_value());
}

TEST(TokenJsonCodec, ReadsTheStandardsExamples) {
  const std::string image = R"({
        "Image": {
            "Width":  800,
            "Height": 600,
            "Title":  "View from 15th Floor",
            "Thumbnail": {
                "Url":    "http://www.example.com/image/481989943",
                "Height": 125,
                "Width":  100
            },
            "Animated" : false,
            "IDs": [116, 943, 234, 38793]
          }
      })";
  EXPECT_EQ(
      Canonical(Codec::Decode(image)),
      R"({"Image":{"Width":{"n":"800"},"Height":{"n":"600"},"Title":"View from 15th Floor",)"
      R"("Thumbnail":{"Url":"http://www.example.com/image/481989943","Height":{"n":"125"},"Width":{"n":"100"}},)"
      R"("Animated":false,"IDs":[{"n":"116"},{"n":"943"},{"n":"234"},{"n":"38793"}]}})");
  const std::string places = R"([
        {
           "precision": "zip",
           "Latitude":  37.7668,
           "Longitude": -122.3959,
           "Address":   "",
           "City":      "SAN FRANCISCO",
           "State":     "CA",
           "Zip":       "94107",
           "Country":   "US"
        },
        {
           "precision": "zip",
           "Latitude":  37.371991,
           "Longitude": -122.026020,
           "Address":   "",
           "City":      "SUNNYVALE",
           "State":     "CA",
           "Zip":       "94085",
           "Country":   "US"
        }
      ])";
  const JsonValue decoded = Codec::Decode(places);
  ASSERT_EQ(decoded.Items().size(), 2u);
  // Compared exactly, so the reader must give the same double as the compiler does for this
  // literal.
  EXPECT_EQ(decoded.Items()[1].Find("Longitude")->AsNumber(), -122.026020);
  EXPECT_EQ(decoded.Items()[0].Find("Zip")->AsText(), "94107");
  for (std::string_view scalar : {"\"Hello world!\"", "42", "true"}) {
    EXPECT_FALSE(Codec::Decode(scalar).IsNull());
    EXPECT_TRUE(Codec::DecodeSucceeded());
  }
}

/// The value with its numbers rounded to the 15 significant digits that the encoder writes.
JsonValue RoundedAsWritten(JsonValue value) {
  // Printing and reading back gives the value that survives encoding: 12345678901234567 becomes
  // 12345678901234600. Lists and tables are handled item by item on the local copy, so the
  // caller's value stays unchanged.
  if (value.Is(JsonKind::Number)) {
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.15g", value.AsNumber());
    return JsonValue(std::strtod(digits, nullptr));
  }
  if (value.Is(JsonKind::List) || value.Is(JsonKind::Table)) {
    for (JsonValue& item : value.Items()) item = RoundedAsWritten(item);
  }
  return value;
}

TEST(TokenJsonCodec, ReadsWhatPythonWritesAsPythonReadsIt) {
  TempFolder folder;
  const int count = 1000;
  const std::string script = std::string(XCODE_TEST_FOLDER) + "/json_oracle.py";
  // Needs python3 on the path. The script writes the documents and their expected canonical texts
  // into the folder before the loop reads them.
  ASSERT_EQ(std::system(fmt::format("python3 {} make {} {}", script, folder.Path().string(), count).c_str()),
            0);
  for (int i = 0; i < count; ++i) {
    const std::string text = base::ReadTextFile(folder.Path() / fmt::format("doc{}.json", i));
    const JsonValue value = Codec::Decode(text);
    ASSERT_TRUE(Codec::DecodeSucceeded()) << i;
    EXPECT_EQ(Canonical(value), base::ReadTextFile(folder.Path() / fmt::format("doc{}.expected", i))) << i;
    const std::optional<std::string> encoded = Codec::Encode(value);
    ASSERT_TRUE(encoded) << i;
    // Encoding loses digits beyond the 15th, so the second reading is compared with the rounded
    // value and not with the first one.
    EXPECT_EQ(Codec::Decode(*encoded), RoundedAsWritten(value)) << i;
    // Saved for the verify run below, in which the script checks the encoder's output.
    base::WriteFile(folder.Path() / fmt::format("doc{}.encoded", i), *encoded);
  }
  EXPECT_EQ(
      std::system(fmt::format("python3 {} verify {} {}", script, folder.Path().string(), count).c_str()), 0);
}

TEST(ModFile, ChecksItsSectionsAndParsesLinkEntries) {
  TempFolder folder;
  // Starts with a byte order mark, which the reader must skip. Some sections have wrong types on
  // purpose: opening the file succeeds, and the errors come when a section is asked for.
  const auto file = folder.Write("mods/Social.json",
                                 "\xEF\xBB\xBF"
                                 R"({"group": "Social", "libraries": ["z",
      "sqlite3:weak", "c++:strong", "m:", "x:weak:more"], "files": "wrong", "notes": null, "exclude": [1]})");
  ModFile mod(file, "");
  EXPECT_EQ(mod.Name(), "Social");
  EXPECT_EQ(mod.BaseFolder(), folder.Path() / "mods");
  EXPECT_EQ(mod.GroupName(), "Social");
  const std::vector<LinkEntry>& entries = mod.LinkEntries();
  ASSERT_EQ(entries.size(), 5u);
  // The part after the first colon decides: "weak" makes an entry weak, while anything else, or
  // nothing, does not. "x:weak:more" stays weak because its third part is ignored.
  const std::pair<std::string, bool> expected[] = {
      {"z", false}, {"sqlite3", true}, {"c++", false}, {"m", false}, {"x", true}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].Name, expected[i].first);
    EXPECT_EQ(entries[i].Weak, expected[i].second);
  }
  // The second call returns the very same vector, so the entries are parsed once and earlier
  // references stay valid.
  EXPECT_EQ(&mod.LinkEntries(), &entries);
  EXPECT_THROW(mod.ProjectFiles(), base::CastError);
  EXPECT_EQ(mod.SpareList(), nullptr);
  EXPECT_THAT([&] { mod.Texts(ModKey::kExcludePatterns, true); },
              testing::ThrowsMessage<base::CastError>(HasSubstr("item 0")));
  EXPECT_THAT([&] { mod.Texts(ModKey::kSettingValuesA, true); },
              testing::ThrowsMessage<base::FormatError>(HasSubstr("\"compilerFlags\" is missing")));
}

TEST(ModFile, RefusesFilesThatAreNoNonEmptyObject) {
  TempFolder folder;
  const struct {
    std::string_view text;
    std::string_view problem;
  } cases[] = {
      {"{}", "no members"},
      {"[1]", "not a array"},
      {"", "not JSON"},
      {R"({"a": [1, })", "byte 10"},
  };
  for (const auto& [text, problem] : cases) {
    const auto file = folder.Write("mod.json", text);
    EXPECT_THAT([&] { ModFile mod(file); }, testing::ThrowsMessage<base::Error>(HasSubstr(problem))) << text;
  }
  // A file that does not exist raises an I/O error, distinct from the complaints about content
  // above.
  EXPECT_THROW(ModFile(folder.Path() / "missing.json"), base::IoError);
}

}  // namespace
}  // namespace xcode
