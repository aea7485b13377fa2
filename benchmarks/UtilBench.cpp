// The utility library's containers against the standard ones they stand in for.

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Figures.h"
#include "util/collections/GrowList.h"
#include "util/collections/LockFreeQueue.h"
#include "util/collections/LockedCollections.h"
#include "util/files/MurmurHash3.h"

namespace util {
namespace {

constexpr int kItems = 1'000'000;
constexpr int kProducers = 4;
constexpr int kConsumers = 4;
constexpr int kReaders = 8;
constexpr int kKeys = 1024;
constexpr int kReadsPerThread = 200'000;
/// Rounds of each side, taken in turns, so that a busy moment of the machine slows both alike.
constexpr int kRounds = 31;
constexpr int kQueueRounds = 15;

void GrowListAgainstVector(benchmark::State& state) {
  const auto appendAndWalkList = [] {
    GrowList<int> items;
    for (int i = 0; i < kItems; ++i) items.Add(i);
    int64_t sum = 0;
    for (const int item : items) sum += item;
    benchmark::DoNotOptimize(sum);
  };
  const auto appendAndWalkVector = [] {
    std::vector<int> items;
    for (int i = 0; i < kItems; ++i) items.push_back(i);
    int64_t sum = 0;
    for (const int item : items) sum += item;
    benchmark::DoNotOptimize(sum);
  };
  double ratio = 0;
  for (auto _ : state) {
    // The warm-up rounds also leave the allocator as the later rounds find it: its first large blocks freed
    // raise the size from which it maps memory of its own.
    ratio = bench::TimeInTurns(kRounds, appendAndWalkList, appendAndWalkVector, bench::WallSeconds, 3).ratio;
  }
  bench::Report({.name = "GrowList, 1,000,000 appends and a walk",
                 .unit = "x std::vector",
                 .value = ratio,
                 .limit = 1.2});
}
BENCHMARK(GrowListAgainstVector)->Iterations(1);

/// A queue behind one mutex, as the lock-free one is measured against.
class MutexQueue {
 public:
  void Enqueue(int item) {
    const std::lock_guard guard(lock);
    items.push_back(item);
  }
  bool TryDequeue(int& item) {
    const std::lock_guard guard(lock);
    if (items.empty()) return false;
    item = items.front();
    items.pop_front();
    return true;
  }

 private:
  std::mutex lock;
  std::deque<int> items;
};

template <class Queue>
void Flow(Queue& queue) {
  std::atomic<int> taken = 0;
  std::vector<std::thread> threads;
  for (int producer = 0; producer < kProducers; ++producer) {
    threads.emplace_back([&] {
      for (int i = 0; i < kItems / kProducers; ++i) queue.Enqueue(i);
    });
  }
  for (int consumer = 0; consumer < kConsumers; ++consumer) {
    threads.emplace_back([&] {
      int item = 0;
      while (taken.load(std::memory_order_relaxed) < kItems) {
        if (queue.TryDequeue(item)) taken.fetch_add(1, std::memory_order_relaxed);
      }
    });
  }
  for (auto& thread : threads) thread.join();
}

/// The same flow, with the producers never more than a bounded backlog ahead of the consumers.
void SteadyFlow(LockFreeQueue<int>& queue) {
  constexpr int kBacklog = 1024;
  std::atomic<int> inFlight = 0, taken = 0;
  std::vector<std::thread> threads;
  for (int producer = 0; producer < kProducers; ++producer) {
    threads.emplace_back([&] {
      for (int i = 0; i < kItems / kProducers; ++i) {
        while (inFlight.load(std::memory_order_acquire) >= kBacklog) std::this_thread::yield();
        inFlight.fetch_add(1, std::memory_order_acq_rel);
        queue.Enqueue(i);
      }
    });
  }
  for (int consumer = 0; consumer < kConsumers; ++consumer) {
    threads.emplace_back([&] {
      int item = 0;
      while (taken.load(std::memory_order_relaxed) < kItems) {
        if (!queue.TryDequeue(item)) continue;
        inFlight.fetch_sub(1, std::memory_order_acq_rel);
        taken.fetch_add(1, std::memory_order_relaxed);
      }
    });
  }
  for (auto& thread : threads) thread.join();
}

void LockFreeQueueAgainstMutexDeque(benchmark::State& state) {
  double ratio = 0;
  uint64_t steadyNodes = 0;
  for (auto _ : state) {
    LockFreeQueue<int> queue;
    // The warm-up round fills the queue's stock of nodes, which the later rounds reuse.
    ratio = bench::TimeInTurns(
                kQueueRounds, [&] { Flow(queue); },
                [] {
                  MutexQueue mutexQueue;
                  Flow(mutexQueue);
                })
                .ratio;
    // A steady flow is one whose backlog stays within what the queue has held before.
    SteadyFlow(queue);
    const uint64_t settled = queue.NodesMade();
    SteadyFlow(queue);
    steadyNodes = queue.NodesMade() - settled;
  }
  bench::Report({.name = "LockFreeQueue, 4 producers and 4 consumers, 1,000,000 items",
                 .unit = "x a mutex-guarded std::deque",
                 .value = ratio,
                 .limit = 1.0});
  bench::Report({.name = "LockFreeQueue, new nodes per 1,000,000 items once steady",
                 .unit = "nodes",
                 .value = double(steadyNodes),
                 .limit = 0,
                 .decimals = 0});
}
BENCHMARK(LockFreeQueueAgainstMutexDeque)->Iterations(1)->UseRealTime();

template <class Read>
void ReadOnThreads(Read read) {
  std::vector<std::thread> threads;
  for (int reader = 0; reader < kReaders; ++reader) {
    threads.emplace_back([&, reader] {
      int64_t sum = 0;
      for (int i = 0; i < kReadsPerThread; ++i) sum += read((i + reader) % kKeys);
      benchmark::DoNotOptimize(sum);
    });
  }
  for (auto& thread : threads) thread.join();
}

void LockedDictionaryReads(benchmark::State& state) {
  LockedDictionary<int, int> dictionary;
  std::unordered_map<int, int> map;
  std::shared_mutex mapLock;
  for (int key = 0; key < kKeys; ++key) {
    dictionary.Add(key, key);
    map.emplace(key, key);
  }
  double ratio = 0;
  for (auto _ : state) {
    ratio = bench::TimeInTurns(
                kQueueRounds,
                [&] {
                  ReadOnThreads([&](int key) {
                    int value = 0;
                    dictionary.TryGetValue(key, value);
                    return value;
                  });
                },
                [&] {
                  ReadOnThreads([&](int key) {
                    const std::shared_lock guard(mapLock);
                    return map.find(key)->second;
                  });
                })
                .ratio;
  }
  bench::Report({.name = "LockedDictionary, reads on 8 threads",
                 .unit = "x std::shared_mutex over std::unordered_map",
                 .value = ratio,
                 .limit = 1.5});
}
BENCHMARK(LockedDictionaryReads)->Iterations(1)->UseRealTime();

/// The steps of the hash that wait for the step before, over words already scrambled: per word an exclusive
/// or, a rotation and a multiply-add, one after the other. No loop of the hash can run faster than this.
std::uint32_t ChainAlone(std::span<const std::uint32_t> words) {
  std::uint32_t hash = 0;
  for (const std::uint32_t word : words) hash = std::rotl(hash ^ word, 13) * 5 + 0xE6546B64;
  return hash;
}

void HashAgainstItsChain(benchmark::State& state) {
  constexpr std::size_t kBytes = 64u << 20;
  std::string bytes(kBytes, '\0');
  for (std::size_t i = 0; i < kBytes; ++i) bytes[i] = static_cast<char>((i * 40503u) >> 7);
  // The words as the hash scrambles them before they join the chain.
  std::vector<std::uint32_t> words(kBytes / 4);
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + i * 4, sizeof word);
    words[i] = std::rotl(word * 0xCC9E2D51u, 15) * 0x1B873593u;
  }
  const auto hash = [&] {
    benchmark::DoNotOptimize(MurmurHash3::Hash(bytes, static_cast<int>(bytes.size()), 0));
  };
  const auto chain = [&] { benchmark::DoNotOptimize(ChainAlone(words)); };
  const auto crc = [&] {
    benchmark::DoNotOptimize(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  };
  for (auto _ : state) {
    bench::ReportRatio("MurmurHash3, hash 64 MB, against the chain of its dependent steps alone", 1.1, hash,
                       chain, kQueueRounds);
    // The floor under the hash's own figure against crc32: its target is the same.
    bench::ReportRatio("The hash's chain alone, 64 MB of words, against zlib's crc32", 1.5, chain, crc,
                       kQueueRounds);
  }
}
BENCHMARK(HashAgainstItsChain)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace util
