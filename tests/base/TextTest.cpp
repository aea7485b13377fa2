/*
 * Checks the text helpers and the Regex class, whose positions and lengths count characters and
 * not UTF-8 bytes. The inputs mix ASCII with Cyrillic, Chinese and emoji, so that counting bytes
 * would give other results. Bad ranges, codes and patterns throw, whereas broken UTF-8 or UTF-16
 * is decoded with replacement characters.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Regex.h"

namespace base {
namespace {

using testing::ElementsAre;

TEST(TextTest, CountsCharactersRatherThanBytes) {
  EXPECT_EQ(CharacterCount("a勇者😀"), 4);
  EXPECT_EQ(Substring("a勇者b", 1, 2), "勇者");
  // A start equal to the length gives an empty text, but a length that runs past the end throws
  // instead of being shortened.
  EXPECT_EQ(Substring("勇", 1), "");
  EXPECT_THROW(Substring("勇", 0, 2), RangeError);
  EXPECT_THROW(Substring("勇", -1), RangeError);
  EXPECT_EQ(IndexOfText("勇者勇者", "者", 2), 3);
  EXPECT_EQ(PadLeft("勇", 3, '0'), "00勇");
  EXPECT_EQ(ToUtf16("😀"), u"\xD83D\xDE00");
  EXPECT_EQ(FromUtf16(u"\xD83D\xDE00\xD83D"), "😀\uFFFD");
  // E5 opens a three-byte character whose last byte is absent; each of the two bytes present
  // becomes one replacement character.
  EXPECT_EQ(DecodeUtf8("a\xE5\x8B"), U"a\uFFFD\uFFFD");
  EXPECT_FALSE(IsValidUtf8("a\xE5\x8B"));
}

TEST(TextTest, SplitsTrimsAndReplaces) {
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(SplitAny("a，b;;c", "，;", EmptyParts::Drop), ElementsAre("a", "b", "c"));
  EXPECT_THAT(SplitLines("a\r\n\rb\n"), ElementsAre("a", "", "b"));
  EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
  EXPECT_EQ(Trim("「「a」", "「」"), "a");
  // The search goes on behind the replaced part and does not look at its own output again, or "aa"
  // would shrink to "a".
  EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
  EXPECT_EQ(Join(",", Split(",a", ',')), ",a");
  EXPECT_EQ(ToUpper("éя勇a"), "ÉЯ勇A");
}

TEST(TextTest, Base64FollowsThePublishedVectors) {
  for (const auto& [plain, coded] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}}) {
    EXPECT_EQ(ToBase64(plain), coded);
    EXPECT_EQ(FromBase64(coded), plain);
  }
  EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), "foob");
  for (const char* bad : {"Zg", "Z===", "Zg=a", "Zm9*"}) EXPECT_THROW(FromBase64(bad), FormatError) << bad;
}

TEST(TextTest, HexAndAddressEscapes) {
  EXPECT_EQ(FromHex("0aFf"), "\x0A\xFF");
  EXPECT_THROW(FromHex("abc"), FormatError);
  EXPECT_EQ(EscapeUrl("a b&é~"), "a%20b%26%C3%A9~");
  EXPECT_EQ(EscapeUrlForm("a b/%20"), "a+b%2f%2520");
  EXPECT_EQ(UnescapeUrlForm("a+b%2B%zz%4"), "a b+%zz%4");
}

TEST(RegexTest, ReportsGroupsInCharacters) {
  const auto matches = Regex(R"(<(\w+)(=\d)?>)").Matches("勇<b>者<大=2>");
  ASSERT_EQ(Count(matches), 2);
  EXPECT_FALSE(matches[0].Group(2).success);
  // Counted in characters: 勇 is 0, the first match covers 1 to 3, 者 is 4, and the second match
  // starts at 5.
  EXPECT_EQ(matches[1].index, 5);
  EXPECT_EQ(matches[1].length, 5);
  EXPECT_EQ(matches[1].Group(1).value, "大");
  EXPECT_EQ(matches[1].Group(2).index, 7);
  EXPECT_TRUE(Regex("A.B", {.ignoreCase = true, .singleLine = true}).IsMatch("a\nb"));
  EXPECT_FALSE(Regex(Regex::Escape("a.b")).IsMatch("a-b"));
  EXPECT_THROW(Regex("("), ArgumentError);
}

TEST(RegexTest, ReplacesAndSplits) {
  // A double dollar gives one dollar sign, and $9 stays as it is because the pattern has no ninth
  // group.
  EXPECT_EQ(Regex(R"((\d)(?<unit>\w))").Replace("1a 2b", "${unit}$1$$$9[$&]"), "a1$$9[1a] b2$$9[2b]");
  EXPECT_EQ(Regex("x*").Replace("勇a", "-"), "-勇-a-");
  EXPECT_THAT(Regex("(-)|,").Split("a-b,"), ElementsAre("a", "-", "b", ""));
}

}  // namespace
}  // namespace base
