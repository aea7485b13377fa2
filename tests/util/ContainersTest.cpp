/*
 * Checks lists, queues, rings, views and caches in two ways. Model checks replay recorded
 * sequences of operations on a container and compare each answer, written as text, with the one
 * expected; the remaining tests fix the edge cases by hand, such as growth, refused positions and
 * what a slot holds after its element has gone. A recurring subject is the difference between a
 * list's count and its capacity, because slots past the count can be read and may still hold old
 * values.
 */
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Text.h"
#include "util/ModelCheck.h"
#include "util/UtilTest.h"
#include "util/collections/DictionaryReadView.h"
#include "util/collections/GrowList.h"
#include "util/collections/LockFreeQueue.h"
#include "util/collections/LockedCollections.h"
#include "util/collections/MemoCache.h"
#include "util/collections/RingBuffer.h"
#include "util/reflection/ObjectFactory.h"

namespace util {
namespace {

using ContainersTest = UtilTest;

// Every model check compares the number of sequences replayed with this one, so a replay that ends
// early fails instead of passing on fewer.
constexpr int kModelSequences = 20000;
constexpr int kModelSeed = 2206;

template <class Range>
std::string Joined(const Range& range) {
  // Elements are separated by single blanks with none at either end, so 1, 2, 3 gives "1 2 3" and
  // an empty range gives empty text. The expected texts must use the same form.
  std::string text;
  for (const auto& element : range) text += (text.empty() ? "" : " ") + std::to_string(element);
  return text;
}

std::string Truth(bool value) { return value ? "T" : "F"; }

// The name lets two separate objects look alike, so tests can tell identity from equal content.
struct Piece : SharedObject {
  explicit Piece(std::string name = "") : name(std::move(name)) {}
  std::string name;
};
struct Knight : Piece {
  using Piece::Piece;
};

// Model checks: the Python standard library's containers say what each step must give.

TEST_F(ContainersTest, AGrowListAgreesWithPythonsList) {
  // The three functions make a container of the given capacity, apply one step and answer it as
  // text, and write out the contents for comparison.
  const int sequences = ReplayModel<GrowList<int>>(
      "growlist", kModelSeed, kModelSequences,
      [](int capacity) { return std::make_unique<GrowList<int>>(capacity); },
      [](GrowList<int>& list, const ModelStep& step) -> std::string {
        // A step has a single operation name, so at most one of these branches runs. Those without
        // a result fall through to the "-" at the end.
        if (step.op == "add") list.Add(step.Arg(0));
        if (step.op == "insert") list.Insert(step.Arg(0), step.Arg(1));
        if (step.op == "removeat") list.RemoveAt(step.Arg(0));
        if (step.op == "swapback") return Truth(list.RemoveAtSwapBack(step.Arg(0)));
        if (step.op == "remove") return Truth(list.Remove(step.Arg(0)));
        if (step.op == "indexof") return std::to_string(list.IndexOf(step.Arg(0)));
        if (step.op == "clear") list.Clear();
        if (step.op == "trim") list.TrimExcess();
        if (step.op == "setat") {
          // A place past the count is answered with "!" without calling SetAt, so the comparison
          // says nothing about writes to spare slots.
          if (step.Arg(0) >= list.Count()) return "!";
          list.SetAt(step.Arg(0), step.Arg(1));
        }
        return "-";
      },
      [](GrowList<int>& list) { return Joined(list); });
  EXPECT_EQ(sequences, kModelSequences);
}

TEST_F(ContainersTest, BothQueuesAgreeWithPythonsDeque) {
  // Generic over the queue type, so both queues answer the same recorded steps through the same
  // code. A failed dequeue gives "!", the sign for an empty queue.
  const auto step = [](auto& queue, const ModelStep& step) -> std::string {
    if (step.op == "enq") {
      queue.Enqueue(step.Arg(0));
      return "-";
    }
    int item = -1;
    return queue.TryDequeue(item) ? std::to_string(item) : "!";
  };
  EXPECT_EQ(ReplayModel<LockedQueue<int>>(
                "queue", kModelSeed, kModelSequences,
                [](int) { return std::make_unique<LockedQueue<int>>(); }, step,
                [](LockedQueue<int>& queue) {
                  std::string text;
                  // The walk leaves the items in the queue, so the contents can be written out and
                  // the queue used further.
                  for (auto walk = queue.GetEnumerator(); walk.MoveNext();) {
                    text += (text.empty() ? "" : " ") + std::to_string(walk.Current());
                  }
                  return text;
                }),
            kModelSequences);
  EXPECT_EQ(ReplayModel<LockFreeQueue<int>>(
                "queue", kModelSeed, kModelSequences,
                [](int) { return std::make_unique<LockFreeQueue<int>>(); }, step,
                [](LockFreeQueue<int>& queue) {
                  std::vector<int> rest;
                  // This queue is read by draining it, so writing out its contents also empties
                  // it, and no later step may count on the items.
                  for (int item; queue.TryDequeue(item);) rest.push_back(item);
                  return Joined(rest);
                },
                true),
            kModelSequences);
}

TEST_F(ContainersTest, ARingBufferAgreesWithABoundedDeque) {
  EXPECT_EQ(ReplayModel<RingBuffer<int>>(
                "ringbuffer", kModelSeed, kModelSequences,
                [](int capacity) { return std::make_unique<RingBuffer<int>>(capacity); },
                [](RingBuffer<int>& ring, const ModelStep& step) -> std::string {
                  if (step.op == "add") ring.Add(step.Arg(0));
                  if (step.op == "clear") ring.Clear();
                  if (step.op == "set") ring.Set(step.Arg(0), step.Arg(1));
                  return step.op == "get" ? std::to_string(ring.Get(step.Arg(0))) : "-";
                },
                [](RingBuffer<int>& ring) {
                  std::vector<int> items;
                  // Position 0 is the oldest item still held, which matches the left end of a
                  // bounded deque.
                  for (int i = 0; i < ring.Count(); ++i) items.push_back(ring.Get(i));
                  return Joined(items);
                }),
            kModelSequences);
}

TEST_F(ContainersTest, ARingDictionaryAgreesWithADictionaryThatDropsItsOldest) {
  constexpr int kKeys = 10;
  const int sequences = ReplayModel<RingDictionary<int, int>>(
      "ringdictionary", kModelSeed, kModelSequences,
      [](int capacity) { return std::make_unique<RingDictionary<int, int>>(capacity); },
      [](RingDictionary<int, int>& ring, const ModelStep& step) -> std::string {
        if (step.op == "add") ring.Add(step.Arg(0), step.Arg(1));
        if (step.op == "set") ring.Set(step.Arg(0), step.Arg(1));
        if (step.op == "has") return Truth(ring.ContainsKey(step.Arg(0)));
        return step.op == "get" ? std::to_string(ring.Get(step.Arg(0))) : "-";
      },
      [](RingDictionary<int, int>& ring) {
        // Every key that the sequences use, present or evicted.
        std::string text;
        // Probing the keys in rising order gives a text that does not depend on where the ring
        // stores them. Key 2 with 7 and key 5 with 1 read "2:7 5:1".
        for (int key = 0; key < kKeys; ++key) {
          int value = 0;
          if (ring.TryGetValue(key, value)) {
            text += (text.empty() ? "" : " ") + std::to_string(key) + ":" + std::to_string(value);
          }
        }
        return text;
      });
  EXPECT_EQ(sequences, kModelSequences);
}

// The edge cases of the list, its views and the small containers.

TEST_F(ContainersTest, AGrowListDoublesFromFourAndCarriesItsSlots) {
  GrowList<int> list;
  EXPECT_EQ(list.Capacity(), 4);
  // The fifth element no longer fits into four slots and doubles them to eight.
  for (int i = 0; i < 5; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 8);
  GrowList<int> empty(0);
  // Doubling zero would give zero, so growth from an empty array has to start at four.
  empty.Add(1);
  EXPECT_EQ(empty.Capacity(), 4);

  struct Case {
    int capacity, held, minimum, expected;
  };
  // Nine from four doubles twice, to 8 and then 16; three from two doubles once, to 4. The last
  // two cases already have room and keep their capacity, since a smaller demand never shrinks the
  // array.
  for (const Case& given : {Case{4, 0, 9, 16}, Case{2, 0, 3, 4}, Case{4, 1, 4, 4}, Case{8, 1, 3, 8}}) {
    GrowList<int> grown(given.capacity);
    for (int i = 0; i < given.held; ++i) grown.Add(i);
    // The cases with a minimum of 3 or 4 reach it by adding a range, the other through
    // EnsureCapacity, so both roads to growth are covered. With one element held and a minimum of
    // 4, three more are added.
    if (given.minimum == 4 || given.minimum == 3) {
      grown.AddRange(std::vector<int>(given.minimum - given.held, 7));
    } else {
      grown.EnsureCapacity(given.minimum);
    }
    EXPECT_EQ(grown.Capacity(), given.expected) << given.capacity << " " << given.minimum;
  }

  // Growth carries every old slot, also one past the count, whether or not a walk still holds the old array.
  for (const bool walked : {false, true}) {
    GrowList<int> stale{1, 2, 3, 4};
    // Removing the last element lowers the count to three but leaves the 4 in its slot, which is
    // the value growth must carry over.
    stale.RemoveAt(3);
    // The optional lives outside the condition, so the walk still holds the old array while Grow
    // runs.
    std::optional<ArrayEnumerator<int>> walk;
    if (walked) walk = stale.GetEnumerator();
    stale.Grow();
    EXPECT_THAT(stale.Items(), ElementsAre(1, 2, 3, 4, 0, 0, 0, 0)) << walked;
  }
}

/// Fills a list with non-default values, lets it go, and grows a new one (which may get the same memory
/// back) through each road to a new array: every slot past the count must read as the default value.
template <class T>
std::vector<std::string> SlotsNotDefaultAfterGrowth(const T& filler) {
  std::vector<std::string> wrong;
  // Through a const list, which reads them without writing, and then as the array to write.
  const auto check = [&](GrowList<T>& list, const char* road) {
    const GrowList<T>& readOnly = list;
    // The copy must be taken before the writable Items is called below. Anything that call fills
    // in could otherwise hide what a reader of the const list would have seen.
    const std::vector<T> read(readOnly.Items().begin(), readOnly.Items().end());
    const std::span<T> slots = list.Items();
    if (read.size() != slots.size()) wrong.push_back(std::string(road) + " slot count");
    // Slots below the count hold elements and are not the concern here.
    for (size_t i = size_t(list.Count()); i < slots.size(); ++i) {
      if (!(slots[i] == T()) || !(read[i] == T())) {
        wrong.push_back(std::string(road) + " slot " + std::to_string(i));
        // One report per road is enough; a large array could otherwise give hundreds of thousands.
        return;
      }
    }
  };
  // The sizes run from a handful of elements to 262,144, so that small and large allocations both
  // get their turn.
  for (const int size : {5, 1000, 1 << 18}) {
    {
      // The block ends this list's life before the next one grows, so that its memory, full of
      // filler, is free to be handed out again.
      GrowList<T> dirty(size * 4);
      for (int i = 0; i < size * 4; ++i) dirty.Add(filler);
    }
    GrowList<T> grown;
    for (int i = 0; i < size; ++i) grown.Add(filler);
    const GrowList<T>& readOnly = grown;
    // Reads through the const indexer first, ahead of the check, whose writable Items might alter
    // the slots.
    for (int i = size; i < readOnly.Capacity(); ++i) {
      if (!(readOnly[i] == T())) {
        wrong.push_back("read of slot " + std::to_string(i));
        break;
      }
    }
    check(grown, "Add");
    // The slots that appends filled stay elements' values when the count falls and rises again.
    GrowList<T> reset;
    for (int i = 0; i < size; ++i) reset.Add(filler);
    reset.ResetCount();
    // With a size of 5 the capacity is 8: elements 0 to 4 come back as filler and 5 to 7 must be
    // default values.
    reset.Resize(reset.Capacity());
    for (int i = 0; i < reset.Count(); ++i) {
      if (!(reset[i] == (i < size ? filler : T()))) {
        wrong.push_back("ResetCount and Resize element " + std::to_string(i));
        break;
      }
    }
    grown.EnsureCapacity(size * 4);
    check(grown, "EnsureCapacity");
    GrowList<T> resized{filler, filler};
    resized.Resize(size);
    // The first two elements are the fillers given at construction, so the new ones start at 2.
    for (int i = 2; i < size; ++i) {
      if (!(resized[i] == T())) {
        wrong.push_back("Resize element " + std::to_string(i));
        break;
      }
    }
    check(resized, "Resize");
    GrowList<T> trimmed(size * 2);
    trimmed.Add(filler);
    trimmed.TrimExcess();
    check(trimmed, "TrimExcess");
    // The count is still zero, so the check covers every slot.
    GrowList<T> made(size);
    check(made, "constructor");
  }
  return wrong;
}

TEST_F(ContainersTest, SlotsPastTheCountHoldDefaultValuesAfterGrowth) {
  EXPECT_THAT(SlotsNotDefaultAfterGrowth<int>(-1), IsEmpty());
  EXPECT_THAT(SlotsNotDefaultAfterGrowth<double>(2.5), IsEmpty());
  // Only its address matters: the pointer list needs a filler that is not null, as null is the
  // default it is checked against.
  static int target = 0;
  EXPECT_THAT(SlotsNotDefaultAfterGrowth<int*>(&target), IsEmpty());
  // Long text makes each filler own heap memory, so the slots hold values that must be properly
  // constructed and destroyed, not just bytes.
  EXPECT_THAT(SlotsNotDefaultAfterGrowth<std::string>("a text too long for the inline buffer"), IsEmpty());

  // A plain value that asks for more alignment than the allocator's blocks give.
  struct alignas(64) Line {
    int value;
    bool operator==(const Line&) const = default;
  };
  EXPECT_THAT(SlotsNotDefaultAfterGrowth<Line>(Line{3}), IsEmpty());
  GrowList<Line> lines;
  int misaligned = 0;
  for (int i = 0; i < 300; ++i) {
    lines.Add(Line{i});
    // Testing after every addition covers the array of each growth step, from 4 slots up to 512
    // for 300 elements, and not only the last one.
    if (reinterpret_cast<std::uintptr_t>(lines.Items().data()) % alignof(Line) != 0) ++misaligned;
  }
  EXPECT_EQ(misaligned, 0);
  EXPECT_EQ(lines[299].value, 299);
}

TEST_F(ContainersTest, RemovalsKeepOrClearTheSlotTheyLeave) {
  GrowList<Shared<Piece>> list;
  const auto a = MakeShared<Piece>("a"), b = MakeShared<Piece>("b"), c = MakeShared<Piece>("c");
  list.AddRange(std::vector{a, b, c});
  // The last element moves into the gap, so a, b, c becomes c, b. True tells the caller that an
  // element was moved.
  EXPECT_TRUE(list.RemoveAtSwapBack(0));
  EXPECT_THAT(list.ToArray(), ElementsAre(c, b));
  // Here the removed element is itself the last, so nothing moves and the answer is false.
  EXPECT_FALSE(list.RemoveAtSwapBack(1));
  Shared<Piece> slot;
  // Removal by swapping clears the slot it leaves, so the list no longer keeps that object alive.
  EXPECT_FALSE(list.TryGetSlot(1, slot));

  list.Add(a);
  // Plain removal of the last element is different: the count drops, but the slot still holds a
  // and can be fetched for reuse.
  list.RemoveAt(1);
  EXPECT_TRUE(list.TryGetSlot(1, slot));
  EXPECT_EQ(slot, a);
  EXPECT_THROW(list.TryGetSlot(-1, slot), RangeError);
  // A slot beyond the capacity is a plain no, while a negative one is an error.
  EXPECT_FALSE(list.TryGetSlot(list.Capacity(), slot));

  // One element is left, so 1 is the first position out of range although its slot exists.
  for (const int bad : {-1, 1, 5}) {
    EXPECT_THROW(list.RemoveAt(bad), RangeError);
    EXPECT_THROW(list.RemoveAtSwapBack(bad), RangeError);
  }
  EXPECT_THROW(list.Insert(2, b), RangeError);
  EXPECT_THAT(list.ToArray(), ElementsAre(c));
  // Reading here is bounded by the capacity and not by the count, so the removed piece is still
  // visible.
  EXPECT_EQ(list[1], a) << "the indexer reaches every slot of the capacity";
  EXPECT_THROW(list[list.Capacity()], RangeError);
}

TEST_F(ContainersTest, PrefilledSlotsAreReusedAndResizeRevivesThem) {
  // The list starts with a count of zero, but its three slots already hold distinct knights to be
  // picked up.
  auto prefilled = GrowList<Shared<Piece>>::CreatePrefilled<Knight>(3);
  EXPECT_EQ(prefilled.Count(), 0);
  Shared<Knight> first, second, third, none;
  EXPECT_TRUE(prefilled.TryGetSlot(0, first));
  EXPECT_TRUE(prefilled.TryGetSlot(1, second));
  EXPECT_TRUE(prefilled.TryGetSlot(2, third));
  EXPECT_FALSE(prefilled.TryGetSlot(3, none));
  EXPECT_TRUE(first && first != second && second != third);
  prefilled[1] = MakeShared<Piece>("plain");
  // The slot is filled, only with the wrong type, and that is an error rather than the false of an
  // empty slot.
  EXPECT_THROW(prefilled.TryGetSlot(1, second), CastError);

  GrowList<int> small;
  small.Resize(2);
  // Resizing to 2 within a capacity of 4 sets the count to the whole capacity and not to the
  // number asked for.
  EXPECT_EQ(std::pair(small.Capacity(), small.Count()), std::pair(4, 4));
  GrowList<int> ab{1, 2};
  // Growth through Resize goes to exactly the size asked for, ten here, where doubling from two
  // would have reached 16.
  ab.Resize(10);
  EXPECT_THAT(ab.ToArray(), ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0, 0));
  GrowList<int> reset{5, 6, 7};
  reset.ResetCount();
  // The count went to zero but the slots kept their values, so raising it again brings back 5, 6
  // and 7, and only the fourth is new.
  reset.Resize(4);
  EXPECT_THAT(reset.ToArray(), ElementsAre(5, 6, 7, 0));

  GrowList<int> trimmed{1, 2};
  trimmed.EnsureCapacity(20);
  trimmed.TrimExcess();
  // Trimming stops at four slots even though only two are in use.
  EXPECT_EQ(std::pair(trimmed.Capacity(), trimmed.Count()), std::pair(4, 2));
}

TEST_F(ContainersTest, ClearEmptiesEverySlotButResetCountKeepsThem) {
  GrowList<int> list{1, 2, 1};
  // With duplicates the first position counts.
  EXPECT_EQ(list.IndexOf(1), 0);
  EXPECT_EQ(list.IndexOf(9), -1);
  // The 1 stays behind in the third slot, past the count, so Clear below has an old value to wipe
  // there as well.
  list.RemoveAt(2);
  GrowList<int> kept = list;
  kept.ResetCount();
  EXPECT_EQ(kept.Items()[1], 2);
  list.Clear();
  EXPECT_THAT(std::vector(list.Items().begin(), list.Items().end()), ElementsAre(0, 0, 0));

  list.Release();
  // After Release the list has no array at all, so even adding fails; Clear, in contrast, leaves
  // it usable.
  EXPECT_THROW(list.Add(1), NullError);
  EXPECT_THROW(list[0], NullError);
  EXPECT_THROW(GrowList<int>(-1), RangeError);
}

TEST_F(ContainersTest, AnEnumeratorSeesItsArrayAsItWas) {
  GrowList<int> list{1, 2, 3, 4};
  // The walk holds the array the list has at this moment and remembers its length of four.
  auto walk = list.GetEnumerator();
  list[0] = 10;
  // The array is full, so the fifth element moves the list to a new one. The earlier write of 10
  // went to the shared array, while the next write of 20 reaches only the new one.
  list.Add(5);
  list[1] = 20;
  std::vector<int> seen;
  while (walk.MoveNext()) seen.push_back(walk.Current());
  EXPECT_THAT(seen, ElementsAre(10, 2, 3, 4)) << "a write before growth shows, one after it does not";
  // Past the end, Current gives the default value and does not throw.
  EXPECT_EQ(walk.Current(), 0);

  GrowList<int> full(2);
  // The second argument is only the expected number: the walk yields three elements where one was
  // announced, and the list must grow beyond its two slots.
  full.AddRange(GrowList<int>{1, 2, 3}.GetEnumerator(), 1);
  EXPECT_THAT(full.ToArray(), ElementsAre(1, 2, 3)) << "a walk that yields more than expected still fits";

  auto disposed = list.GetEnumerator();
  disposed.Dispose();
  EXPECT_THROW(disposed.MoveNext(), NullError);
}

TEST_F(ContainersTest, ViewsShowTheListLiveAndChangeNothing) {
  GrowList<Shared<Piece>> list;
  const Shared<Piece> a = MakeShared<Piece>("a"), b = MakeShared<Knight>("b");
  list.AddRange(std::vector<Shared<Piece>>{a, b});
  // The view reads through to the list, so the null added below appears in it without a new view.
  const auto view = list.AsReadOnly();
  EXPECT_EQ(view.Count(), 2);
  EXPECT_EQ(view[1], b);
  list.Add(nullptr);
  EXPECT_EQ(view.Count(), 3);
  EXPECT_THROW(view.Add(a), NotImplementedError);
  EXPECT_THROW(view.Clear(), NotImplementedError);
  EXPECT_THROW(view.Insert(0, a), NotImplementedError);
  EXPECT_EQ(list.Count(), 3);

  // Making the view checks no element. The cast happens on each access, so a piece of another type
  // fails only when it is reached.
  const CastListView<Shared<Piece>, Shared<Knight>> knights(list);
  EXPECT_THROW(knights[0], CastError);
  EXPECT_EQ(knights[1], b);
  // Null passes the cast and stays null.
  EXPECT_EQ(knights[2], nullptr);
  EXPECT_EQ(knights.IndexOf(b.As<Knight>()), 1);
  EXPECT_THROW(knights.Add(nullptr), NotImplementedError);
  auto walk = knights.GetEnumerator();
  EXPECT_TRUE(walk.MoveNext());
  // Moving onto the unsuitable element works; only reading it casts and throws.
  EXPECT_THROW(walk.Current(), CastError);

  EXPECT_THROW(ReadOnlyListView<int>().Count(), NullError);

  const std::vector<int> numbers = {1, 2};
  auto cursor = ListCursor<std::vector<int>>::Of(numbers);
  // A new cursor stands before the first element, so MoveNext has to come first.
  EXPECT_THROW(cursor.Current(), StateError);
  EXPECT_TRUE(cursor.MoveNext());
  auto copy = cursor;
  EXPECT_TRUE(copy.MoveNext());
  EXPECT_EQ(std::pair(cursor.Current(), copy.Current()), std::pair(1, 2)) << "a copy goes on alone";
  EXPECT_FALSE(copy.MoveNext());
  // Both types give out the same list, so this 7 stays there for whatever reads the empty list of
  // int later in the process.
  GrowList<int>::Empty().Add(7);
  EXPECT_EQ(ReadOnlyListView<int>::Empty()[0], 7) << "the empty list is shared and changeable";
}

TEST_F(ContainersTest, RingsDropTheirOldestAndRefuseNoRoom) {
  RingDictionary<int, std::string> ring(2);
  ring.Add(1, "a");
  ring.Add(2, "b");
  // The ring has two places, so the third key pushes out the oldest, key 1.
  ring.Add(3, "c");
  EXPECT_FALSE(ring.ContainsKey(1));
  // Adding a key that is present replaces its value and pushes nothing out, so key 3 survives.
  ring.Add(2, "x");
  EXPECT_EQ(ring.Get(2), "x");
  EXPECT_EQ(ring.Get(3), "c");
  // The order is that of the slots and not of age: 3 took over the place that 1 had left.
  EXPECT_THAT(std::vector(ring.Keys().begin(), ring.Keys().end()), ElementsAre(3, 2));
  // Set changes only keys that are present, unlike Add.
  EXPECT_THROW(ring.Set(9, "y"), RangeError);
  EXPECT_THROW(ring.Get(9), RangeError);
  EXPECT_FALSE(ring.ContainsKey(9));
  EXPECT_THROW(ring.Count(), NotImplementedError);

  RingBuffer<char> buffer(3);
  for (const char letter : std::string("abcd")) buffer.Add(letter);
  // Four letters in three places drop the a, and position 0 then means the b.
  EXPECT_EQ(std::string({buffer.Get(0), buffer.Get(1), buffer.Get(2)}), "bcd");
  EXPECT_EQ(buffer.Count(), 3);
  buffer.Clear();
  buffer.Add('x');
  EXPECT_EQ(buffer.Get(0), 'x');
  // Only one letter is held, yet position 3 is not refused: 3 modulo the capacity of 3 is 0, the
  // slot of the x.
  EXPECT_EQ(buffer.Get(3), 'x') << "positions wrap round the capacity";
  EXPECT_THROW(buffer.Get(-1), RangeError);

  for (const int bad : {0, -1}) {
    EXPECT_THROW(RingBuffer<int>{bad}, RangeError);
    EXPECT_THROW((RingDictionary<int, int>{bad}), RangeError);
  }
}

TEST_F(ContainersTest, ADictionaryReadViewReadsAndRefuses) {
  std::unordered_map<int, std::string> map = {{1, "a"}, {2, "b"}};
  const DictionaryReadView<int, std::string> view(map);
  EXPECT_EQ(view.Count(), 2);
  EXPECT_FALSE(view.ContainsKey(3));
  EXPECT_THROW(view[3], RangeError);
  std::string value = "old";
  EXPECT_FALSE(view.TryGetValue(3, value));
  // A miss resets the caller's variable to the default instead of leaving the old text.
  EXPECT_EQ(value, "");
  EXPECT_THROW(view.Add(3, "c"), NotSupportedError);
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(view.Keys().Count(), 2);
  EXPECT_TRUE(view.Keys().Contains(1));
  // The view of the keys refuses changes just as the dictionary view does.
  EXPECT_THROW(view.Keys().Add(5), NotSupportedError);
  int pairs = 0;
  // The map has no fixed order, so each pair is checked against the map itself and the count shows
  // that none was left out.
  for (auto walk = view.GetEnumerator(); walk.MoveNext(); ++pairs) {
    EXPECT_EQ(walk.Key(), walk.Current().first);
    EXPECT_EQ(walk.Value(), map.at(walk.Key()));
  }
  EXPECT_EQ(pairs, 2);
  const DictionaryReadView<int, std::string> none;
  // A default view may be made and asked whether it is valid, but using it throws. An explicit
  // null fails at construction.
  EXPECT_FALSE(none.IsValid());
  EXPECT_THROW(none.Count(), NullError);
  EXPECT_THROW((DictionaryReadView<int, std::string>(nullptr)), ArgumentError);
}

TEST_F(ContainersTest, CachesFactoriesAndWeakKeys) {
  int made = 0;
  MemoCache<int, int> squares([&](int key) {
    ++made;
    return key * key;
  });
  EXPECT_EQ(squares.Get(3), 9);
  EXPECT_EQ(squares.Get(3), 9);
  // The second request is answered from the cache, so the function has run once.
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(squares.Remove(3));
  // Once the entry is removed, the same key has to be computed again.
  squares.Get(3);
  EXPECT_EQ(made, 2);
  EXPECT_THROW((MemoCache<int, int>(nullptr).Get(1)), NullError);

  auto piece = MakeShared<Piece>("same");
  const WeakKey<Piece> first(piece), second(piece), twin(MakeShared<Piece>("same"));
  EXPECT_TRUE(first == second);
  // Keys that compare equal must hash alike, or a hashed container would miss them.
  EXPECT_EQ(std::hash<WeakKey<Piece>>()(first), std::hash<WeakKey<Piece>>()(second));
  EXPECT_FALSE(first == twin);
  // This drops the only strong reference; the keys do not keep the object alive.
  piece = nullptr;
  EXPECT_FALSE(first.IsAlive());
  EXPECT_FALSE(first == second);
  // A dead key equals nothing, not even itself, so looking it up in a container can no longer find
  // it.
  EXPECT_FALSE(first == first);

  std::vector<Value> reported;
  ObjectFactory factory({&owner, [&](const Value& created) { reported.push_back(created); }});
  const auto knight = factory.Create<Knight>();
  const auto named = factory.Create<Piece>(std::string("named"));
  ASSERT_EQ(reported.size(), 2u);
  // The callback gets the object under the type it was created as, so the knight is read back as a
  // knight and not as its base.
  EXPECT_EQ(reported[0].As<Shared<Knight>>(), knight);
  EXPECT_EQ(reported[1].As<Shared<Piece>>()->name, "named");
  // Without a callback the factory still creates and just reports to nobody.
  ObjectFactory().Create<Piece>();
}

}  // namespace
}  // namespace util
