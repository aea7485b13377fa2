/*
 * Pins down the exact results of the small helpers the rules build on: packed integer arrays,
 * calendar weeks, random picks, text parsing, word masking, text building and paired entry lists.
 * Each test stands alone and feeds in literal values, with the odd and malformed ones next to the
 * plain ones. Many expectations record quirks, such as rounding, skipped parts or which duplicate
 * wins, that a rewrite could easily change by accident.
 */
#include <future>
#include "rules/RulesTest.h"
#include "rules/storage/EntryListPair.h"
#include "rules/util/PackedIntArray.h"
#include "rules/util/ParseUtil.h"
#include "rules/util/TextBuilder.h"
#include "rules/util/WordFilter.h"

namespace rules {
namespace {

TEST(PackedIntArrayTest, WidensAndLengthensAsNeeded) {
  struct Case {
    const char* before;
    int index;
    int64_t value;
    const char* after;  ///< Null when the write is refused.
  };
  // The first byte is the element width, and the elements follow with their lowest byte first.
  // Writing 300 over 5 in 010509 widens both elements to two bytes, and writing 3 into a four-byte
  // array does not narrow it again. Refused are an array without a width byte, a width of 3, three
  // bytes of two-byte elements, and a negative index.
  for (const auto& [before, index, value, after] :
       std::initializer_list<Case>{{"01", 3, 7, "0100000007"},
                                   {"010509", 0, 300, "022c010900"},
                                   {"01", 0, 255, "01ff"},
                                   {"020100", 0, 70000, "0470110100"},
                                   {"0470110100", 0, 3, "0403000000"},
                                   {"01", 0, 1LL << 32, "080000000001000000"},
                                   {"", 0, 1},
                                   {"03", 0, 1},
                                   {"02000000", 0, 1},
                                   {"01", -1, 1}}) {
    Bytes array = FromHex(before);
    EXPECT_EQ(PackedIntArray::Set(array, index, value), after != nullptr) << before;
    // A refused write must leave the array untouched.
    EXPECT_EQ(ToHex(array), after ? after : before);
    EXPECT_EQ(PackedIntArray::TryGet(array, index), after ? std::optional(value) : std::nullopt);
  }
  // A damaged configuration once named slot 2,000,000,000, and the shop's goods grew to gigabytes.
  Bytes longest = PackedIntArray::CreateEmpty();
  EXPECT_FALSE(PackedIntArray::Set(longest, 2'000'000'000, 1));
  EXPECT_FALSE(PackedIntArray::Set(longest, PackedIntArray::kMaxElements, 1));
  EXPECT_EQ(ToHex(longest), "01");
  EXPECT_TRUE(PackedIntArray::Set(longest, PackedIntArray::kMaxElements - 1, 1));
  EXPECT_EQ(std::ssize(longest), 1 + PackedIntArray::kMaxElements);
  // An index past the end of a sound array reads as 0, not as a failure.
  EXPECT_EQ(PackedIntArray::TryGet(FromHex("0105"), kIntMax), 0);
  // The map runs from the highest index down and includes the zeros.
  EXPECT_THAT(*PackedIntArray::TryToMap(FromHex("01020007")),
              ElementsAre(Pair(2, 7), Pair(1, 0), Pair(0, 2)));
  EXPECT_FALSE(PackedIntArray::TryToMap(FromHex("08")));
  EXPECT_EQ(PackedIntArray::TryReadInt32("x" + PackedIntArray::Int32ToBytes(-2), 1), -2);
  // Read from offset 1, only seven of the eight bytes are left.
  EXPECT_EQ(PackedIntArray::TryReadInt64(PackedIntArray::Int64ToBytes(-2), 1), std::nullopt);
}

TEST(DateTimeUtilTest, WeeksTurnOnMondayInUtcWhateverTheZone) {
  // A Sunday, one second before midnight in UTC. In the zone nine hours ahead it is already
  // Monday.
  ManualClock clock(DateTime(2025, 1, 5, 23, 59, 59), TimeSpan(9, 0, 0));
  const DateTimeUtil dates(clock);
  const int week = dates.WeekIndex();
  EXPECT_EQ(dates.IsoWeekdayToday(), 7);
  EXPECT_EQ(dates.WeekStart(), DateTime(2024, 12, 30));
  EXPECT_EQ(dates.WeekEnd(), clock.UtcNow());
  // Weeks count from the year's first Monday. 2024 began on one, so December 30 opens its week 53,
  // and January 6 opens week 1 of 2025.
  EXPECT_EQ(dates.WeekOfYearToday(), 53);
  clock.Advance(TimeSpan(0, 0, 1));
  EXPECT_EQ(dates.WeekIndex(), week + 1);
  EXPECT_EQ(dates.WeekOfYearToday(), 1);

  clock.Set(DateTime(1970, 1, 1, 2, 30));
  // Halves round to the even hour: 2.5 gives 2, and 3.5 gives 4.
  EXPECT_EQ(dates.HoursSinceEpoch(), 2);
  clock.Set(DateTime(1970, 1, 1, 3, 30));
  EXPECT_EQ(dates.HoursSinceEpoch(), 4);
}

TEST(RandomUtilTest, TheFirstEntryWinsOneDrawMoreThanItsWeight) {
  RandomUtil random(1);
  const std::vector<int> weights = {0, 0, 5};
  std::array<int, 3> wins{};
  for (int i = 0; i < 1000; ++i) ++wins[random.WeightedPick(weights, std::identity()) - weights.data()];
  // One of the five equally likely draws goes to the first entry despite its weight of 0, about
  // 200 in 1000. The second entry, also of weight 0, gets none.
  EXPECT_NEAR(wins[0], 200, 50);
  EXPECT_EQ(wins[1], 0);
  // With every entry excluded there is nothing to pick, and the result is null.
  EXPECT_EQ(random.WeightedPick(weights, std::identity(), [](int) { return true; }), nullptr);
}

TEST(RandomUtilTest, SamplesNeverRepeat) {
  RandomUtil random(1);
  const std::vector<int> source = {1, 2, 3};
  EXPECT_THAT(*random.Sample(source, 3), UnorderedElementsAre(1, 2, 3));
  // Asking for more than the source holds gives nothing, not a shorter sample.
  EXPECT_FALSE(random.Sample(source, 4));
  OrderedSet<int> taken = {2};
  // SampleDistinct does give fewer than asked. It also adds its picks to the taken set, which is
  // why the same call then comes back empty.
  EXPECT_THAT(*random.SampleDistinct(source, 3, taken), UnorderedElementsAre(1, 3));
  EXPECT_THAT(*random.SampleDistinct(source, 3, taken), IsEmpty());
}

TEST(ParseUtilTest, ReadsPointsPairsAndLists) {
  using Point = std::pair<float, float>;
  // With false the x value changes sign. The third number of a point and the repeated point are
  // dropped.
  EXPECT_THAT(ParseUtil::ParseVector2List<Point>("1*2|3*4*9|1*2", false),
              ElementsAre(Point(-1, 2), Point(-3, 4)));
  EXPECT_THAT(ParseUtil::ParseVector2List<Point>("1.5*2", true), ElementsAre(Point(1.5, 2)));
  EXPECT_EQ(ParseUtil::ParseVector2List<Point>(ParseUtil::kGridKeyword, false).Count(), 135);
  EXPECT_THROW(ParseUtil::ParsePoints("1*2|3", true), FormatError);
  // Parts that do not split into exactly two are skipped, so b and c=3=4 are lost.
  EXPECT_THAT(ParseUtil::ParsePairs("a=1;b;c=3=4", ';', '='), ElementsAre(Pair("a", "1")));
  // Entries with a bad key or value are skipped, and the later of two equal keys wins.
  EXPECT_THAT(ParseUtil::ParseIntKeyedDictionary<float>("1*2|x*3|4*y|1*0.5"), ElementsAre(Pair(1, 0.5f)));
  EXPECT_THAT(ParseUtil::ParseNestedList<int>("1**2||x|3"),
              ElementsAre(ElementsAre(1, 2), IsEmpty(), ElementsAre(3)));
}

TEST(ParseUtilTest, WritesNumbersInAnyAlphabet) {
  EXPECT_EQ(ParseUtil::EncodeBase(5, "ab"), "bab");
  EXPECT_EQ(ParseUtil::EncodeBase(0, "ab"), "");
  // This is 2^53 + 1, which a double cannot hold, so the sum must be kept in integers.
  EXPECT_EQ(ParseUtil::DecodeBase("9007199254740993", "0123456789"), 9007199254740993);
  // One character outside the alphabet makes the whole result 0.
  EXPECT_EQ(ParseUtil::DecodeBase("3x5", "0123456789"), 0);
}

TEST(WordFilterTest, MasksTheLongestWordAtEachPlace) {
  WordFilterNode words;
  for (const char* word : {"ab", "abcd", "闇夜"}) words.AddWord(word);
  // In abcx the longer word fails at x, and the match falls back to ab. Stars count characters,
  // not bytes, so 闇夜 becomes two.
  EXPECT_EQ(WordFilter::Mask(words, "aab abcx abcd 闇夜だ"), "a** **cx **** **だ");
  EXPECT_TRUE(WordFilter::IsClean(words, "ba"));
}

TEST(TextBuilderTest, EditsByCharacters) {
  // Remove(1, 1) takes out the hyphen, as é counts as one character although it is two bytes in
  // UTF-8.
  EXPECT_EQ(TextBuilder::Small()
                .Append(" é-")
                .Append(12)
                .Append('x')
                .Append(true)
                .Append(" ")
                .Trim()
                .Remove(1, 1)
                .Replace("x", "yz")
                .ToUpperCase()
                .ToString(),
            "É12YZTRUE");
  // Text of nothing but blanks is left as it is by Trim.
  EXPECT_EQ(TextBuilder::Small().Append("   ").Trim().Length(), 3);
}

TEST(TextBuilderTest, OnlyTheFirstThreadSharesItsBuilder) {
  const auto shared = TextBuilder::Acquire();
  shared->Append("left over");
  EXPECT_NE(std::async(std::launch::async, TextBuilder::Acquire).get(), shared);
  // Acquiring again on this thread hands back the same builder, emptied, so text still needed must
  // be taken out first.
  EXPECT_EQ(TextBuilder::Acquire(), shared);
  EXPECT_EQ(shared->Length(), 0);
}

TEST(EntryListPairTest, TheFirstEntryWithAnIdDecides) {
  const EntryListPair lists{.first = {{.id = 1, .done = true}},
                            .second = {{.id = 1, .value = 4}, {.id = 2, .value = 5}}};
  // Id 2 is still open in the second list, yet AllDone holds. The done entry for id 1 in the first
  // list also hides the value 4 in the second.
  EXPECT_TRUE(lists.AllDone());
  EXPECT_EQ(lists.TryGetOpenValue(1), std::nullopt);
  EXPECT_EQ(lists.TryGetOpenValue(2), 5);
}

}  // namespace
}  // namespace rules
