/*
 * Checks the containers that remember insertion order, the checked list helpers, the stable
 * sorting and grouping functions, and integer and rounding arithmetic at its limits. The container
 * tests chain several changes and compare the final order, so one wrong step shows in the result.
 * The arithmetic tests pin results for inputs where plain C++ would be undefined.
 */
#include "base/Collections.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "base/Numbers.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMapTest, KeepsInsertionOrderThroughReplacementAndRemoval) {
  OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"b", 3}};
  // Replacing c keeps its place, while a is removed and comes back at the end, starting from 0.
  // After adding 4 to a and 1 to every value the map holds c 11, b 4, a 5, so the condition below
  // takes out only b.
  map.Set("c", 10);
  EXPECT_TRUE(map.Remove("a"));
  EXPECT_FALSE(map.Remove("a"));
  map.GetOrAdd("a") += 4;
  for (auto& [key, value] : map) ++value;
  EXPECT_THAT(map, ElementsAre(Pair("c", 11), Pair("b", 4), Pair("a", 5)));

  EXPECT_EQ(map.RemoveIf([](const std::string&, int value) { return value < 5; }), 1);
  EXPECT_THAT(map.Keys(), ElementsAre("c", "a"));
  map.Clear();
  EXPECT_EQ(map.GetOr("c", -1), -1);
}

TEST(OrderedMapTest, RefusesAPresentKeyAndAMissingOne) {
  OrderedMap<std::pair<int, int>, std::unique_ptr<int>> map;
  map.Add({1, 2}, std::make_unique<int>(7));
  EXPECT_THROW(map.Add({1, 2}, nullptr), ArgumentError);
  // A refused addition leaves the stored 7 alone, as the last line shows.
  EXPECT_FALSE(map.TryAdd({1, 2}, nullptr));
  EXPECT_THROW(map.Get({2, 1}), RangeError);
  EXPECT_EQ(*map.Get({1, 2}), 7);
}

TEST(OrderedSetTest, KeepsFirstAppearances) {
  OrderedSet<int> set = {3, 1, 3, 2};
  EXPECT_FALSE(set.Add(1));
  EXPECT_TRUE(set.Remove(3));
  // Once removed, 3 counts as new and moves from the front to the end.
  EXPECT_TRUE(set.Add(3));
  EXPECT_THAT(set, ElementsAre(1, 2, 3));
}

TEST(CollectionsTest, IndexesAreChecked) {
  std::vector<int> list = {5, 6, 5};
  At(list, 1) = 7;
  EXPECT_THROW(At(list, -1), RangeError);
  EXPECT_THROW(RemoveAt(list, 3), RangeError);
  // Inserting at the size itself, here 3, is allowed and appends; one further is refused.
  EXPECT_THROW(InsertAt(list, 4, 0), RangeError);
  InsertAt(list, 3, 8);
  EXPECT_TRUE(Remove(list, 5));
  // The list is appended to itself, so the source grows while it is read; the elements must still
  // be doubled just once.
  AddRange(list, list);
  EXPECT_THAT(list, ElementsAre(7, 5, 8, 7, 5, 8));
}

TEST(CollectionsTest, SortsAndGroupsKeepEqualElementsInOrder) {
  const std::vector<int> numbers = {21, 10, 23, 11, 22};
  const auto tens = [](int number) { return number / 10; };
  EXPECT_THAT(OrderBy(numbers, tens), ElementsAre(10, 11, 21, 23, 22));
  // Descending order turns the keys around but not the equal elements: 21, 23, 22 stay as they
  // were.
  EXPECT_THAT(OrderByDescending(numbers, tens), ElementsAre(21, 23, 22, 10, 11));
  EXPECT_THAT(GroupBy(numbers, tens),
              ElementsAre(Pair(2, ElementsAre(21, 23, 22)), Pair(1, ElementsAre(10, 11))));
  EXPECT_THAT(Distinct(numbers, tens), ElementsAre(21, 10));
}

TEST(CollectionsTest, ASortLosesNothingToABadComparison) {
  std::vector<std::string> words = {"b", "c", "a"};
  int calls = 0;
  // Throws on the second comparison, in the middle of the sort, after which the list must be as it
  // was before.
  EXPECT_THROW(
      StableSort(words, [&](const auto& a, const auto& b) { return ++calls < 2 ? a < b : throw Error(""); }),
      Error);
  EXPECT_THAT(words, ElementsAre("b", "c", "a"));
  // This comparison claims that any element comes before any other. The resulting order does not
  // matter, only that no word is lost, so the list is sorted properly before it is checked.
  StableSort(words, [](const auto&, const auto&) { return -1; });
  StableSort(words, [](const std::string& a, const std::string& b) { return a.compare(b); });
  EXPECT_THAT(words, ElementsAre("a", "b", "c"));
}

TEST(NumbersTest, EveryInputHasADefinedResult) {
  EXPECT_THROW(Divide(1, 0), RangeError);
  // The true quotient is one more than the largest int, and the result wraps around.
  EXPECT_EQ(Divide(kIntMin, -1), kIntMin);
  EXPECT_EQ(Remainder(kIntMin, -1), 0);
  EXPECT_EQ(Remainder(-7, 3), -1);
  EXPECT_EQ(TruncateToInt(-2.9f), -2);
  EXPECT_EQ(TruncateToInt(3e9f), kIntMin);
  EXPECT_EQ(TruncateToInt(NAN), kIntMin);
  // Halves go to the even neighbour: 1.5 and 2.5 both give 2.
  EXPECT_THAT(Select(std::vector{0.5, 1.5, 2.5, -2.5, 2.51}, RoundToInt), ElementsAre(0, 2, 2, -2, 3));
  EXPECT_EQ(CeilToInt(30 * 0.2f), 6);
  EXPECT_EQ(ShiftLeft(1, 33), 2);
  // Only the low five bits of the distance count, so 33 shifts by 1 and -1 by 31.
  EXPECT_EQ(ShiftLeft(1, -1), kIntMin);
  // With the bounds crossed, the lower one wins for a value beneath it.
  EXPECT_EQ(Clamp(5, 7, 3), 7);
}

}  // namespace
}  // namespace base
