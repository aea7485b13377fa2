// What threads share. These tests also run under the thread sanitizer: ./build/thread/util_tests
// --gtest_filter='Concurrency*'.

#include <atomic>
#include <chrono>
#include <future>
#include <ranges>
#include <thread>
#include <vector>

#include "util/UtilTest.h"
#include "util/callbacks/ObservableValue.h"
#include "util/collections/LockFreeQueue.h"
#include "util/collections/LockedCollections.h"

namespace util {
namespace {

using ConcurrencyTest = UtilTest;

constexpr int kProducers = 4;
constexpr int kConsumers = 4;
constexpr int kItems = 1'000'000;
// The division must leave no remainder: the consumers run until kItems have arrived, so a lost
// remainder would keep them waiting for ever. Here each producer makes 250,000.
constexpr int kItemsPerProducer = kItems / kProducers;
/// How far the producers may run ahead of the consumers.
constexpr int kBacklog = 1024;

// A base and a derived type, for the drain that casts each item as it leaves.
struct Piece : SharedObject {};
struct Knight : Piece {};

/// An item tells its producer and its place in that producer's order.
int64_t ItemOf(int producer, int sequence) { return int64_t(producer) << 32 | sequence; }

// Four producers and four consumers pass a million tagged items through one queue. Loss and
// repetition show in a counter per item, order in what each consumer last saw of each producer,
// and reuse in the number of nodes made before and after.
TEST_F(ConcurrencyTest, ALockFreeQueueLosesAndRepeatsNothingAndKeepsEachProducersOrder) {
  LockFreeQueue<int64_t> queue;
  // Enough nodes for the largest backlog the flow can reach, so that a steady flow needs no more.
  constexpr int kWarmNodes = kBacklog + kProducers + kConsumers + 8;
  // Filling the queue with 1024 + 4 + 4 + 8 = 1040 items at once forces that many nodes into
  // being, and draining it leaves them for reuse.
  for (int i = 0; i < kWarmNodes; ++i) queue.Enqueue(i);
  for (int64_t item; queue.TryDequeue(item);) {
  }
  const uint64_t nodesBefore = queue.NodesMade();

  std::atomic<int> inFlight = 0;
  std::atomic<int> consumed = 0;
  // One counter per item, starting at zero: a lost item stays at 0 and a repeated one goes above
  // 1.
  std::vector<std::atomic<uint8_t>> seen(kItems);
  std::atomic<int> outOfOrder = 0;
  std::vector<std::thread> threads;
  for (int producer = 0; producer < kProducers; ++producer) {
    threads.emplace_back([&, producer] {
      for (int sequence = 0; sequence < kItemsPerProducer; ++sequence) {
        while (inFlight.load(std::memory_order_acquire) >= kBacklog) std::this_thread::yield();
        // Checking and raising the count are two steps, so all four producers may pass the check
        // together and overshoot the backlog by three; the warm-up allows for that. The count goes
        // up before the item goes in, so it never falls short of what the queue holds.
        inFlight.fetch_add(1, std::memory_order_acq_rel);
        queue.Enqueue(ItemOf(producer, sequence));
      }
    });
  }
  for (int consumer = 0; consumer < kConsumers; ++consumer) {
    threads.emplace_back([&] {
      // Each consumer keeps its own record, because only the items one thread takes have an order
      // it can vouch for. Starting at -1 lets sequence 0 pass.
      std::vector<int> lastOf(kProducers, -1);
      while (consumed.load(std::memory_order_acquire) < kItems) {
        int64_t item = 0;
        // An empty queue does not mean the end, as the producers may just be behind. Only the
        // shared count of consumed items ends the loop.
        if (!queue.TryDequeue(item)) {
          std::this_thread::yield();
          continue;
        }
        inFlight.fetch_sub(1, std::memory_order_acq_rel);
        consumed.fetch_add(1, std::memory_order_acq_rel);
        // Undoes the packing of ItemOf: producer 2 with sequence 5 travels as 2 * 2^32 + 5, the
        // shift gives back 2 and the mask 5.
        const int producer = int(item >> 32), sequence = int(item & 0xffffffff);
        // Gaps are normal, since other consumers take items in between; only a step back or a
        // repeat is wrong.
        if (sequence <= lastOf[producer]) outOfOrder.fetch_add(1);
        lastOf[producer] = sequence;
        // The counters lie producer by producer: producer 2 with sequence 5 is at 2 * 250,000 + 5
        // = 500,005.
        seen[producer * kItemsPerProducer + sequence].fetch_add(1);
      }
    });
  }
  for (auto& thread : threads) thread.join();

  // All threads have been joined, so these reads see the final values.
  EXPECT_EQ(consumed.load(), kItems);
  EXPECT_EQ(outOfOrder.load(), 0);
  const int wrong = int(std::ranges::count_if(seen, [](const auto& times) { return times.load() != 1; }));
  EXPECT_EQ(wrong, 0) << "items lost or repeated";
  int64_t left = 0;
  EXPECT_FALSE(queue.TryDequeue(left));
  EXPECT_EQ(queue.NodesMade(), nodesBefore) << "a steady flow reuses its nodes";
}

TEST_F(ConcurrencyTest, ALockFreeQueueReusesTheNodesOfWhatLeft) {
  LockFreeQueue<std::string> queue;
  std::string item = "stale";
  EXPECT_FALSE(queue.TryDequeue(item));
  // A failed dequeue overwrites the caller's variable with the default value.
  EXPECT_EQ(item, "");
  for (const char* letter : {"a", "b", "c"}) queue.Enqueue(letter);
  std::vector<std::string> out;
  while (queue.TryDequeue(item)) out.push_back(item);
  EXPECT_THAT(out, ElementsAre("a", "b", "c"));
  // Three letters have gone through and left, so the next three must find nodes waiting for them.
  const uint64_t made = queue.NodesMade();
  for (const char* letter : {"d", "e", "f"}) queue.Enqueue(letter);
  EXPECT_EQ(queue.NodesMade(), made);
}

TEST_F(ConcurrencyTest, ALockedDictionaryServesEightReadersBesideAWriter) {
  constexpr int kKeys = 64;
  constexpr int kWrites = 2000;
  LockedDictionary<int, int> dictionary;
  for (int key = 0; key < kKeys; ++key) dictionary.Add(key, key);
  constexpr int kReadRounds = 300;
  std::atomic<int> inconsistent = 0;
  std::vector<std::thread> readers;
  std::atomic<int> reading = 8;
  for (int reader = 0; reader < 8; ++reader) {
    readers.emplace_back([&] {
      for (int round = 0; round < kReadRounds; ++round) {
        for (int key = 0; key < kKeys; ++key) {
          int value = 0;
          // The writer keeps every value a multiple of the key count plus the key, and takes a key out and
          // puts it back within one write: a reader that came in between would miss it.
          if (!dictionary.TryGetValue(key, value) || value % kKeys != key) inconsistent.fetch_add(1);
        }
        // Replacing a value must never show the key as absent, so every snapshot has all 64 keys.
        if (dictionary.Keys().Count() != kKeys) inconsistent.fetch_add(1);
      }
      reading.fetch_sub(1);
    });
  }
  // At least so many writes, and on until the readers are done, so that the two overlap.
  for (int write = 0; write < kWrites || reading.load() > 0; ++write) {
    const int key = write % kKeys;
    // Write 130 has key 130 % 64 = 2 and value 2 + 64 * 130 = 8322, and 8322 % 64 is 2 again. The
    // reader can thus test a value without knowing which write made it.
    dictionary.AddOrReplace(key, key + kKeys * (write % 1000));
  }
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(inconsistent.load(), 0);
  EXPECT_EQ(dictionary.Count(), kKeys);
}

TEST_F(ConcurrencyTest, ReadersOnSeveralThreadsShareAListThatGrowthLeftPartlyFilled) {
  constexpr int kCount = 1000;
  constexpr int kReaders = 8;
  GrowList<int> grown;
  // The values start at 1, so that no element can be mistaken for the zero of an unused slot.
  for (int i = 0; i < kCount; ++i) grown.Add(i + 1);
  // The last growth made room for 1,024: the slots past the count have held nothing yet.
  ASSERT_EQ(grown.Capacity(), 1024);
  // The const reference selects the read-only members, which are the ones several threads may call
  // together.
  const GrowList<int>& list = grown;
  std::atomic<int> wrong = 0;
  std::atomic<int> waiting = kReaders;
  std::vector<std::thread> readers;
  for (int reader = 0; reader < kReaders; ++reader) {
    readers.emplace_back([&] {
      // All start together, so that their first looks past the count overlap.
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      const auto slots = list.Items();
      if (std::ranges::ssize(slots) != list.Capacity()) wrong.fetch_add(1);
      for (int i = 0; i < list.Capacity(); ++i) {
        const int expected = i < kCount ? i + 1 : 0;
        if (slots[i] != expected || list[i] != expected) wrong.fetch_add(1);
      }
      // The range loop adds what the enumerator then takes away, so the sum is zero only if both
      // walks agree.
      int64_t sum = 0;
      for (const int item : list) sum += item;
      for (auto walk = list.GetEnumerator(); walk.MoveNext();) sum -= walk.Current();
      if (sum != 0 || list.IndexOf(kCount) != kCount - 1 || list.ToArray().size() != size_t(kCount)) {
        wrong.fetch_add(1);
      }
    });
  }
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(wrong.load(), 0);
}

// Declared ahead because the key names a dictionary that needs this hash, while the hash takes the
// key.
struct NosyHash;

/// A key whose equality asks the dictionary that holds it. All keys share one hash, so a lookup compares.
struct NosyKey {
  int id;
  // Null for ordinary keys, which then compare by id alone.
  LockedDictionary<NosyKey, int, NosyHash>* asks = nullptr;
  bool operator==(const NosyKey& other) const;
};
struct NosyHash {
  size_t operator()(const NosyKey&) const { return 1; }
};
bool NosyKey::operator==(const NosyKey& other) const {
  // The lookup that calls this comparison already holds the dictionary's lock, so Count asks for
  // it a second time on the same thread.
  if (asks) asks->Count();
  return id == other.id;
}

/// Runs the call on another thread and answers whether it threw `LockRecursionError` within a second.
template <class Call>
bool RefusesRecursionInTime(Call call) {
  // The call gets its own thread so that a deadlock there can be timed out here. An error of
  // another type travels through the future and is thrown again by get.
  auto outcome = std::async(std::launch::async, [call] {
    try {
      call();
    } catch (const LockRecursionError&) {
      return true;
    }
    return false;
  });
  if (outcome.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
    ADD_FAILURE() << "the call still waits for its own lock";
    // Returning is no way out: the destructor of a future from std::async waits for its thread,
    // which would hang the whole run.
    std::abort();
  }
  return outcome.get();
}

TEST_F(ConcurrencyTest, ALockAskedForAgainFromWithinIsRefusedAndThenFree) {
  LockedQueue<int> queue;
  // The view is lazy, so Count runs only when EnqueueRange walks it, by then inside the queue's
  // own lock.
  const auto nosy =
      std::views::iota(0, 3) | std::views::transform([&](int number) { return number + queue.Count(); });
  EXPECT_TRUE(RefusesRecursionInTime([&] { queue.EnqueueRange(nosy); }));
  queue.Enqueue(5);
  // The count of one shows both that the refused range left nothing behind and that the lock came
  // free.
  EXPECT_EQ(queue.Count(), 1);

  LockedDictionary<NosyKey, int, NosyHash> dictionary;
  dictionary.Add(NosyKey{1}, 10);
  // The stored key has the same hash but another id, so the lookup has to compare, and comparing
  // asks the dictionary.
  EXPECT_TRUE(RefusesRecursionInTime([&] { dictionary.ContainsKey(NosyKey{2, &dictionary}); }));
  EXPECT_TRUE(dictionary.ContainsKey(NosyKey{1}));

  EXPECT_EQ(queue.Dequeue(), 5);
  EXPECT_THROW(queue.Dequeue(), StateError);
  EXPECT_THROW(queue.Dequeue(), StateError);
  // Another thread tries the lock after the two throws, because a lock still held would shut it
  // out. Waiting on get ensures the item is in before the count is read.
  std::async(std::launch::async, [&] { queue.Enqueue(6); }).get();
  EXPECT_EQ(queue.Count(), 1) << "an error inside left the lock free for another thread";
  EXPECT_THROW(LockedListView<int>(nullptr), ArgumentError);
  // A default view can be made but not used, whereas an explicit null is refused at construction.
  EXPECT_THROW(LockedListView<int>().Count(), NullError);
}

TEST_F(ConcurrencyTest, ALockedQueueDrainsAndWalksACopy) {
  LockedQueue<int> queue(std::vector{1, 2, 3, 4, 5});
  GrowList<int> two;
  queue.DequeueInto(two, 2);
  EXPECT_THAT(two.ToArray(), ElementsAre(1, 2));
  EXPECT_EQ(queue.Count(), 3);
  GrowList<int> rest;
  // Asking for more than is there takes what is left and is no error.
  queue.DequeueInto(rest, 10);
  EXPECT_THAT(rest.ToArray(), ElementsAre(3, 4, 5));
  queue.DequeueInto(rest, 0);

  int item = 9;
  EXPECT_FALSE(queue.TryDequeue(item));
  EXPECT_EQ(item, 0);
  EXPECT_EQ(queue.PeekOrDefault(), 0);

  queue.EnqueueRange(std::vector{7, 8});
  std::vector<int> walked;
  for (auto walk = queue.GetEnumerator(); walk.MoveNext();) {
    walked.push_back(walk.Current());
    // The walk goes over a copy, so these additions do not lengthen it; a live walk would feed
    // itself without end.
    queue.Enqueue(walk.Current() * 10);
  }
  EXPECT_THAT(walked, ElementsAre(7, 8));
  EXPECT_THAT(queue.DequeueAll().ToArray(), ElementsAre(7, 8, 70, 80));
  auto finished = queue.GetEnumerator();
  EXPECT_FALSE(finished.MoveNext());
  EXPECT_THROW(finished.Reset(), NotSupportedError);

  LockedQueue<Shared<Piece>> pieces;
  const Shared<Piece> knight = MakeShared<Knight>();
  pieces.Enqueue(knight);
  pieces.Enqueue(MakeShared<Piece>());
  // An item of another type comes out as null and keeps its place, where a cast error would lose
  // the rest.
  EXPECT_THAT(pieces.DequeueAllAs<Knight>().ToArray(), ElementsAre(knight.As<Knight>(), nullptr));

  LockedDictionary<int, int> dictionary;
  dictionary.Add(1, 1);
  // Keys gives a snapshot, so the key added next does not appear in it.
  const GrowList<int> keys = dictionary.Keys();
  dictionary.Add(2, 2);
  EXPECT_THAT(keys.ToArray(), ElementsAre(1));
  EXPECT_THROW(dictionary.Add(1, 5), ArgumentError);
  dictionary.AddOrReplace(1, 5);
  dictionary.AddOrReplace(3, 3);
  EXPECT_EQ(dictionary.Get(1), 5);
  dictionary.RemoveIfPresent(9);
  EXPECT_EQ(dictionary.Count(), 3);
  EXPECT_THROW(dictionary.Get(9), RangeError);
  // The pair must match in key and value. Key 1 now holds 5, so the pair with 4 removes nothing.
  EXPECT_FALSE(dictionary.Remove({1, 4}));
  EXPECT_TRUE(dictionary.Remove({1, 5}));
}

TEST_F(ConcurrencyTest, ObserversComeAndGoFromManyThreadsAndHearOnlyChanges) {
  ObservableValue<int> value(1);
  // A plain int is enough: the threads only add and remove handlers, and the values are set on
  // this thread after they have been joined.
  int heard = 0;
  const ObservableValue<int>::Handler count{&owner, [&] { ++heard; }};
  value.AddChanged(count);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      const ObservableValue<int>::Handler nothing = [] {};
      for (int i = 0; i < 500; ++i) {
        value.AddChanged(nothing);
        value.RemoveChanged(nothing);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // Setting the value it already has notifies nobody, which also shows that the counting handler
  // is untouched by the traffic above.
  value.SetValue(1);
  EXPECT_EQ(heard, 0);
  value.SetValue(2);
  value.SetValue(2);
  EXPECT_EQ(heard, 1);
  // The value changes but no handler is called.
  value.SetSilently(3);
  EXPECT_EQ(value.GetValue(), 3);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace util
