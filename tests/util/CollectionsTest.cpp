/*
 * Tests the collection helpers, mostly at their edges: empty input, ties, lists that change during
 * a walk, and keys that differ by almost nothing. Expected values are small enough to trace by
 * hand, except for the shuffle, whose expectation is computed from the same random seed.
 */
#include "util/UtilTest.h"
#include "util/collections/ArrayUtil.h"
#include "util/collections/BoundedHistory.h"
#include "util/collections/ChangeCountRegistry.h"
#include "util/collections/EnumerableUtil.h"
#include "util/collections/FifoList.h"

namespace util {
namespace {

using CollectionsTest = UtilTest;

TEST_F(CollectionsTest, AHistoryForgetsItsOldestAndAQueueServesIt) {
  BoundedHistory<int> history(3);
  FifoList<int> queue;
  EXPECT_FALSE(history.IsTop(0));
  EXPECT_THROW(history.Peek(), StateError);
  EXPECT_THROW(queue.TakeFirst(), RangeError);
  for (const int number : {1, 2, 3, 4}) {
    // The fourth push exceeds the history's limit of 3 and drops the 1, and the rest is listed
    // newest first. The queue has no such limit and still serves the 1.
    history.Push(number);
    queue.Add(number);
  }
  EXPECT_THAT(ToVector(history), ElementsAre(4, 3, 2));
  EXPECT_EQ(history.Pop(), 4);
  EXPECT_TRUE(history.IsTop(3));
  EXPECT_EQ(queue.TakeFirst(), 1);
  EXPECT_EQ(queue.PeekFirst(), 2);
}

TEST_F(CollectionsTest, TiesGoToTheLaterElement) {
  const auto tens = [](int number) { return number / 10; };
  // 51 and 50 share the key 5, and 10 and 11 share the key 1; the later of each pair is returned.
  EXPECT_EQ(EnumerableUtil::GreatestByKey(std::vector{30, 51, 50, 40}, tens), 50);
  EXPECT_EQ(EnumerableUtil::LeastByKey(std::vector{20, 10, 11, 30}, tens), 11);
  EXPECT_THROW(EnumerableUtil::LeastByKey(std::vector<int>(), tens), StateError);
}

TEST_F(CollectionsTest, AWalkMayChangeItsList) {
  std::vector<int> list = {1, 1, 2};
  // The walk must cover just the three elements present at its start, or the growing list would
  // keep it going. It must also survive the reallocation that push_back can cause. The list
  // becomes 1, 1, 2, 3, 3, 4, and the 4 returned below counts the odd elements removed.
  EnumerableUtil::ForEachInList(list, [&](int number) { list.push_back(number + 2); });
  EXPECT_EQ(EnumerableUtil::RetainMatching(list, [](int number) { return number % 2 == 0; }), 4);
  EXPECT_THAT(list, ElementsAre(2, 4));
  // The first step shrinks the list to one element, so the walk's second step finds its place gone
  // and must throw.
  EXPECT_THROW(EnumerableUtil::ForEachInList(list, [&](int) { EnumerableUtil::PopLast(list); }), RangeError);
}

TEST_F(CollectionsTest, AShuffleSettlesPlacesFromTheEnd) {
  Random::InitState(7);
  std::vector<int> expected = {0, 1, 2, 3};
  // Repeats the shuffle by hand: a draw below 4 picks what goes to the last place, then draws
  // below 3 and 2 settle the two before it.
  for (const int bound : {4, 3, 2}) std::swap(expected[Random::Range(0, bound)], expected[bound - 1]);
  const float nextDraw = Random::Value();

  Random::InitState(7);
  EXPECT_EQ(ArrayUtil::ShuffledCopy(std::vector{0, 1, 2, 3}), expected);
  // Equal next values show that the shuffle made exactly three draws; one more would shift later
  // random results.
  EXPECT_EQ(Random::Value(), nextDraw);
}

TEST_F(CollectionsTest, ArraysMoveWithinTheirEndsAndEverythingHasAText) {
  std::vector<std::string> array = {"a", "b", "c"};
  // Moving the first element earlier, the last one later or an absent one does nothing. The final
  // move alone changes the order, to b, a, c.
  ArrayUtil::MoveEarlier(array, "a");
  ArrayUtil::MoveLater(array, "c");
  ArrayUtil::MoveLater(array, "absent");
  ArrayUtil::MoveLater(array, "a");
  EXPECT_EQ(ArrayUtil::ToText(ArrayUtil::Append(ArrayUtil::Remove(array, "c"), "d")), "[b, a, d]");
  EXPECT_EQ(DictionaryUtil::Format(OrderedMap<int, float>{{3, 4.5f}, {1, 2}}), "{3: 4.5, 1: 2}");

  const std::vector<Ref<Transform>> nodes = {Node("A"), Node("B"), Node("B")};
  EXPECT_EQ(EnumerableUtil::JoinMapped(nodes), "A, B, B");
  EXPECT_EQ(EnumerableUtil::FindByName(nodes, "B"), nodes[1]);
}

TEST_F(CollectionsTest, ARegistryTellsWhatHasMovedOn) {
  ChangeCountRegistry before;
  before.Write("same", "1");
  before.Write("changed", "1");
  ChangeCountRegistry after = before;
  // Writing an equal text doesn't count as a change, but it does mark the key as touched, which
  // saves it from the sweep below.
  after.Write("same", "1");
  after.Write("changed", std::nullopt);
  after.GetOrAdd("unwritten");
  EXPECT_THAT(ChangeCountRegistry::GetChangedKeys(&before, after), ElementsAre("changed", "unwritten"));
  // In this direction nothing is newer: the first registry has a later write for "changed" and a
  // key that the second lacks.
  EXPECT_THAT(ChangeCountRegistry::GetChangedKeys(&after, before), IsEmpty());

  std::string dropped;
  after.SweepUntouched([&](const std::string& key) { dropped += key; });
  EXPECT_EQ(dropped, "unwritten");
  // With no earlier registry to compare with, the keys that survived the sweep all count as
  // changed.
  EXPECT_THAT(ChangeCountRegistry::GetChangedKeys(nullptr, after), ElementsAre("same", "changed"));
}

TEST_F(CollectionsTest, VectorsAreExactAsKeys) {
  // Zero and negative zero are one key, while 1e-7, which an approximate comparison would take for
  // zero, remains a key of its own.
  const OrderedSet<Vector2> cells = {{0, 0}, {-0.f, 0}, {1e-7f, 0}};
  EXPECT_EQ(cells.Count(), 2);
}

}  // namespace
}  // namespace util
