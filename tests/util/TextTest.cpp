/*
 * Pins the text, number, size, time and date helpers with literal inputs and results. The tests
 * are independent of one another and keep to plain calls without running frames. Their inputs lean
 * towards the edges: characters of several bytes, empty or blank parts, limits between units, and
 * malformed text that must throw.
 */
#include <tuple>

#include "base/Text.h"

#include "util/UtilTest.h"
#include "util/text/RichTextFormat.h"
#include "util/text/StringUtil.h"
#include "util/text/TextUtil.h"
#include "util/text/TimeUtil.h"

namespace util {
namespace {

using namespace std::string_view_literals;
using TextTest = UtilTest;

TEST_F(TextTest, MarkupIsNotVisible) {
  const std::string marked = RichTextFormat::WrapPresetENumber22("勇者 < 3");
  EXPECT_EQ(marked, "<color=#ffff00><size=22>勇者 < 3</size></color>");
  // Two ideographs, two spaces, "<" and "3" make 6. The lone "<" must not be taken for the start
  // of a tag, and characters are counted rather than UTF-8 bytes.
  EXPECT_EQ(TextUtil::VisibleLength(marked).length, 6);
}

TEST_F(TextTest, PrettyJsonLeavesStringsAlone) {
  // The value of "a" holds brackets, a comma and an escaped quote, and ends in an escaped
  // backslash. Reading that last backslash as the escape of the closing quote would run the string
  // on into "b".
  EXPECT_EQ(TextUtil::PrettyJson(R"({"a":"],\"{\\","b":[1,2]})"), R"({
  "a":"],\"{\\",
  "b":[
    1,
    2
  ]
})");
  EXPECT_THROW(TextUtil::PrettyJson("[]]"), FormatError);
}

TEST_F(TextTest, TextsAreCutAndConverted) {
  EXPECT_EQ(StringUtil::AfterLast("a::b::c", "::"), "c");
  // Without the separator the result is empty, not the whole text.
  EXPECT_EQ(StringUtil::BeforeFirst("abc", "/"), "");
  EXPECT_EQ(StringUtil::SplitCamelCase("élanVital Again"), "Élan Vital Again");
  // The second characters differ in their last UTF-8 byte alone, so a count of equal bytes would
  // give 5.
  EXPECT_EQ(StringUtil::CommonPrefixLength("勇者", "勇老"), 1);
  EXPECT_EQ(StringUtil::Concat("a", 1, 2.5f), "a12.5");

  // The same letter in UTF-8, UTF-16 of both byte orders and little-endian UTF-32. The UTF-32 mark
  // begins with the UTF-16 one, so the longer has to be tried first. The sv suffix keeps the zero
  // bytes, at which a plain C string would end.
  for (const auto bytes :
       {"\xEF\xBB\xBFé"sv, "\xFF\xFE\xE9\0"sv, "\xFE\xFF\0\xE9"sv, "\xFF\xFE\0\0\xE9\0\0\0"sv}) {
    EXPECT_EQ(TextUtil::BytesToText(bytes), "é");
  }
  // The e with its combining accent is one element, distinct from the plain e. Line breaks and the
  // second B are dropped, and the rest is sorted with b before B.
  EXPECT_EQ(TextUtil::UniqueTextElements("Be\u0301\r\nbeB\n"), "bBee\u0301");
  EXPECT_EQ(TextUtil::RemoveSurrogates("a😀勇"), "a勇");
  // The last number grows as a whole, 9 + 2 = 11, without a carry into the 2 before it.
  EXPECT_EQ(TextUtil::IncrementTrailingNumber("1.2.9", 2), "1.2.11");
  EXPECT_THROW(TextUtil::IncrementTrailingNumber("9", 1), RangeError);
}

TEST_F(TextTest, NumbersAreReadLooselyAndSizesScaled) {
  // Text that is not a whole number gives 0 instead of being cut to 1.
  EXPECT_EQ(NumberText::ParseInt("1.5"), 0);
  // Full-width points and minus signs are accepted. Unreadable parts become 0 and keep their place
  // in the list.
  EXPECT_THAT(NumberText::ParseFloatList("  1．5   －2 x 1,5 "), ElementsAre(1.5f, -2, 0, 0));
  // Negative sizes stay in bytes. 1,048,575 / 1024 is 1023.99902, which three decimals still show
  // below 1024, and 2^41 bytes stay in GB as 2^11.
  const std::pair<std::int64_t, const char*> sizes[] = {{-2048, "-2048 B"},
                                                        {1023, "1023 B"},
                                                        {1024, "1 KB"},
                                                        {1'048'575, "1023.999 KB"},
                                                        {1LL << 41, "2048 GB"}};
  for (const auto& [bytes, text] : sizes) EXPECT_EQ(SizeText::ByteSize(bytes, "{0:0.###} {1}"), text);
}

TEST_F(TextTest, TimesAndDurations) {
  EXPECT_EQ(TimeTextUtil::FormatDuration(TimeSpan(1, 36, 0)), "01:36:00");
  // Hours run on past 24 instead of turning into days.
  EXPECT_EQ(TimeTextUtil::FormatDuration(TimeSpan(25, 3, 4)), "25:03:04");
  const DateTime wednesday(2024, 3, 6, 9);
  // A date that already falls on the wanted day is returned unchanged; Monday, day 1, is five days
  // ahead.
  EXPECT_EQ(TimeZoneUtil::NextDayOfWeek(wednesday, 3), wednesday);
  EXPECT_EQ(TimeZoneUtil::NextDayOfWeek(wednesday, 1), DateTime(2024, 3, 11, 9));
  // Half a second before the epoch is cut towards zero; rounding down would give -1.
  EXPECT_EQ(TimeZoneUtil::ToUnixSeconds(DateTime::UnixEpoch().AddSeconds(-0.5)), 0);
  // The 0.4 ms past midnight disappear.
  EXPECT_EQ(TimeZoneUtil::FromSeconds(86400.0004), DateTime(1970, 1, 2));
  EXPECT_FALSE(TimeZoneUtil::IsSet(DateTime::UnixEpoch()));
}

TEST_F(TextTest, LinesListsPatternsAndDates) {
  for (const auto& [a, b, distance] : {std::tuple{"flaw", "lawn", 2},
                                       {"", "abc", 3},
                                       {"abc", "", 3},
                                       {"same", "same", 0},
                                       {"kitten", "sitting", 3},
                                       {"水夜", "夜", 1}}) {
    // Both orders must agree. The last pair costs 1 because a whole character is removed, not its
    // three bytes.
    EXPECT_EQ(StringUtil::LevenshteinDistance(a, b), distance) << a << " " << b;
    EXPECT_EQ(StringUtil::LevenshteinDistance(b, a), distance) << b << " " << a;
  }
  const std::string text = "  head \n one // note\r\n#skip\n two\n\n three";
  // Lines are trimmed, CRLF becomes a plain line feed, empty lines stay, and a count beyond the
  // end stops at the last line.
  EXPECT_EQ(StringUtil::TakeLines(text, 1, 99), "one // note\n#skip\ntwo\n\nthree");
  // A negative start is taken as 0 and does not use up the count.
  EXPECT_EQ(StringUtil::TakeLines(text, -3, 2), "head\none // note");
  // The line starting with "#" is skipped without counting towards the 2. The text from "//" on is
  // cut off, and the space before it remains.
  EXPECT_EQ(StringUtil::TakeLinesFiltered(text, "#", 1, 2), "one \ntwo");
  const std::vector<std::string> parts = {"a", "", "  ", " b "};
  // The empty part is dropped, but the blank one counts as present and is then trimmed to nothing.
  // SplitCommaList below makes the same distinction.
  EXPECT_EQ(StringUtil::JoinNonEmpty(parts), "a, , b");
  EXPECT_EQ(StringUtil::SplitCommaList("a, ,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(StringUtil::SplitCommaList("a,,b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(StringUtil::StripPatterns("<b>Lamp</b> [i]oil[/i]"), "Lamp oil");
  EXPECT_EQ(StringUtil::ReplacePatternWithName("Guard: Halt! ", "Ayla"), "Ayla: Halt!");
  EXPECT_TRUE(StringUtil::MatchesPattern("Lamp_Oil_2"));
  EXPECT_FALSE(StringUtil::MatchesPattern("lamp oil"));
  const DateTime date = StringUtil::ParseDate("2024-03-09 15:04:05");
  EXPECT_EQ(date, DateTime(2024, 3, 9, 15, 4, 5));
  // Month and day without a leading zero, a month of 13, a "T" as separator, and empty text.
  for (const char* bad : {"2024-3-9 15:04:05", "2024-13-09 15:04:05", "2024-03-09T15:04:05", ""}) {
    EXPECT_THROW(StringUtil::ParseDate(bad), FormatError) << bad;
  }
}

}  // namespace
}  // namespace util
