#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>

#include "base/Errors.h"
#include "base/ScopeGuard.h"
#include "util/collections/CollectionErrors.h"
#include "util/collections/GrowList.h"

namespace util {

/// The size of the processor's cache line, for data that threads write beside data that others read.
inline constexpr std::size_t kCacheLine = 64;

/// A reader-writer lock that refuses recursion: a thread that holds it, in either mode, and asks for it
/// again gets `LockRecursionError` at once instead of waiting for itself. Every exit of a locked call,
/// errors included, releases it.
///
/// Readers write nothing in common: each counts itself in one of several counters, picked by its thread, each
/// on a cache line of its own, and then reads a flag that only writers change. A writer takes the writers'
/// mutex, raises the flag, which turns new readers away until it is done, and waits until every counter is
/// zero. So readers on different threads never take a line from each other, where readers of one shared
/// lock word would. The collection's fields after the lock begin on a line of their own too.
class alignas(kCacheLine) CollectionLock {
 public:
  CollectionLock() = default;
  CollectionLock(const CollectionLock&) = delete;
  CollectionLock& operator=(const CollectionLock&) = delete;

  template <class Call>
  decltype(auto) Read(Call call) const {
    Enter(false);
    const base::ScopeGuard leave([this] { Leave(false); });
    return call();
  }

  template <class Call>
  decltype(auto) Write(Call call) const {
    Enter(true);
    const base::ScopeGuard leave([this] { Leave(true); });
    return call();
  }

  /// Whether the calling thread holds this lock.
  bool IsHeld() const;

 private:
  /// As many as the threads that may read at once, mostly; threads past that share counters.
  static constexpr int kReaderCounters = 16;

  struct alignas(kCacheLine) ReaderCount {
    std::atomic<int> readers = 0;
  };

  void Enter(bool exclusive) const;
  void Leave(bool exclusive) const;
  void EnterShared() const;
  void LeaveShared() const;
  void EnterExclusive() const;
  void LeaveExclusive() const;

  mutable std::array<ReaderCount, kReaderCounters> readerCounts;
  /// Raised by the writer that holds `writers`, from before it waits for the readers until it leaves.
  alignas(kCacheLine) mutable std::atomic<bool> writing = false;
  alignas(kCacheLine) mutable std::mutex writers;
};

namespace detail {

inline const CollectionLock& RequireLock(const std::shared_ptr<CollectionLock>& lock) {
  if (!lock) throw base::NullError("The locked view has no list");
  return *lock;
}

}  // namespace detail

/// A `GrowList` shared between threads: each call holds the lock for the one call on the list. Copies share
/// the list and the lock. The list must outlive every copy.
template <class T>
class LockedListView {
 public:
  LockedListView() = default;
  /// Throws `ArgumentError` for a null list.
  explicit LockedListView(GrowList<T>* list) : list(list), lock(std::make_shared<CollectionLock>()) {
    if (!list) throw base::ArgumentError("A locked view needs a list to guard");
  }

  int Count() const {
    return Read([&] { return list->Count(); });
  }
  bool IsReadOnly() const { return false; }
  T Get(int index) const {
    return Read([&] { return std::as_const(*list)[index]; });
  }
  void Set(int index, T value) {
    Write([&] { (*list)[index] = std::move(value); });
  }
  void Add(T item) {
    Write([&] { list->Add(std::move(item)); });
  }
  void Clear() {
    Write([&] { list->Clear(); });
  }
  void ResetCount() {
    Write([&] { list->ResetCount(); });
  }
  bool Contains(const T& item) const {
    return Read([&] { return list->Contains(item); });
  }
  void CopyTo(std::span<T> target, int index) const {
    Read([&] { list->CopyTo(target, index); });
  }
  bool Remove(const T& item) {
    return Write([&] { return list->Remove(item); });
  }
  int IndexOf(const T& item) const {
    return Read([&] { return list->IndexOf(item); });
  }
  void Insert(int index, T item) {
    Write([&] { list->Insert(index, std::move(item)); });
  }
  void RemoveAt(int index) {
    Write([&] { list->RemoveAt(index); });
  }
  void RemoveAtSwapBack(int index) {
    Write([&] { list->RemoveAtSwapBack(index); });
  }
  /// A walk could not hold the lock between its steps.
  [[noreturn]] void GetEnumerator() const { throw NotImplementedError("A locked list cannot be walked"); }

 private:
  template <class Call>
  decltype(auto) Read(Call call) const {
    return detail::RequireLock(lock).Read(call);
  }
  template <class Call>
  decltype(auto) Write(Call call) const {
    return detail::RequireLock(lock).Write(call);
  }

  GrowList<T>* list = nullptr;
  std::shared_ptr<CollectionLock> lock;
};

/// A hash dictionary shared between threads. Readers run side by side, a writer alone. Keys and values come
/// out as copies; there is no walk of the dictionary itself.
template <class K, class V, class Hash = std::hash<K>>
class LockedDictionary {
 public:
  LockedDictionary() = default;
  explicit LockedDictionary(int capacity) { map.reserve(capacity); }

  int Count() const {
    return lock.Read([&] { return static_cast<int>(map.size()); });
  }
  bool IsReadOnly() const {
    return lock.Read([] { return false; });
  }
  GrowList<K> Keys() const {
    return lock.Read([&] {
      GrowList<K> keys(static_cast<int>(map.size()));
      for (const auto& [key, value] : map) keys.Add(key);
      return keys;
    });
  }
  GrowList<V> Values() const {
    return lock.Read([&] {
      GrowList<V> values(static_cast<int>(map.size()));
      for (const auto& [key, value] : map) values.Add(value);
      return values;
    });
  }

  /// Throws `RangeError` for a missing key.
  V Get(const K& key) const {
    return lock.Read([&] {
      const auto found = map.find(key);
      if (found == map.end()) throw base::RangeError("The dictionary has no such key");
      return found->second;
    });
  }
  /// Adds or replaces.
  void Set(const K& key, V value) {
    lock.Write([&] { map.insert_or_assign(key, std::move(value)); });
  }
  /// Throws `ArgumentError` for a key that is present.
  void Add(const K& key, V value) {
    lock.Write([&] {
      if (!map.try_emplace(key, std::move(value)).second) {
        throw base::ArgumentError("The dictionary has that key already");
      }
    });
  }
  void Add(const std::pair<K, V>& pair) { Add(pair.first, pair.second); }
  void Clear() {
    lock.Write([&] { map.clear(); });
  }
  bool Contains(const std::pair<K, V>& pair) const {
    return lock.Read([&] {
      const auto found = map.find(pair.first);
      return found != map.end() && found->second == pair.second;
    });
  }
  void CopyTo(std::span<std::pair<K, V>> target, int index) const {
    lock.Read([&] {
      if (index < 0 || index + map.size() > target.size()) throw base::RangeError("The pairs do not fit");
      for (const auto& [key, value] : map) target[index++] = {key, value};
    });
  }
  bool Remove(const std::pair<K, V>& pair) {
    return lock.Write([&] {
      const auto found = map.find(pair.first);
      if (found == map.end() || !(found->second == pair.second)) return false;
      map.erase(found);
      return true;
    });
  }
  bool Remove(const K& key) {
    return lock.Write([&] { return map.erase(key) > 0; });
  }
  bool ContainsKey(const K& key) const {
    return lock.Read([&] { return map.contains(key); });
  }
  /// A default value when the key is missing.
  bool TryGetValue(const K& key, V& value) const {
    return lock.Read([&] {
      const auto found = map.find(key);
      value = found == map.end() ? V() : found->second;
      return found != map.end();
    });
  }
  void AddOrReplace(const K& key, V value) {
    lock.Write([&] {
      map.erase(key);
      map.emplace(key, std::move(value));
    });
  }
  void RemoveIfPresent(const K& key) {
    lock.Write([&] { map.erase(key); });
  }

 private:
  CollectionLock lock;
  std::unordered_map<K, V, Hash> map;
};

template <class T>
class LockedQueue;

/// Walks a copy of a `LockedQueue` taken at the first step, under the read lock alone, so that the loop body
/// may use the queue freely.
template <class T>
class QueueSnapshotEnumerator {
 public:
  explicit QueueSnapshotEnumerator(const LockedQueue<T>& owner) : owner(&owner) {}

  bool MoveNext();
  const T& Current() const { return current; }
  [[noreturn]] void Reset() { throw NotSupportedError("A snapshot walk cannot start again"); }
  void Dispose() {
    if (progress == Progress::Running) Finish();
  }

 private:
  enum class Progress { Made, Running, Finished };

  void Finish() {
    copy.reset();
    progress = Progress::Finished;
  }

  const LockedQueue<T>* owner;
  Progress progress = Progress::Made;
  std::optional<std::deque<T>> copy;
  size_t position = 0;
  T current{};
};

/// A first-in, first-out queue shared between threads. Every call, reading ones too, takes the write lock;
/// only the copy of a snapshot walk takes the read lock.
template <class T>
class LockedQueue {
 public:
  LockedQueue() = default;
  /// A deque needs no capacity; the form is kept for callers that know their size.
  explicit LockedQueue(int) {}
  template <std::ranges::input_range Range>
  explicit LockedQueue(const Range& sequence)
      : queue(std::ranges::begin(sequence), std::ranges::end(sequence)) {}

  void Enqueue(T item) {
    lock.Write([&] { queue.push_back(std::move(item)); });
  }
  /// Throws `StateError` when the queue is empty.
  T Dequeue() {
    return lock.Write([&] {
      if (queue.empty()) throw base::StateError("The queue is empty");
      return TakeHead();
    });
  }
  /// False, with a default item, when the queue is empty.
  bool TryDequeue(T& item) {
    return lock.Write([&] {
      if (queue.empty()) {
        item = T();
        return false;
      }
      item = TakeHead();
      return true;
    });
  }
  T PeekOrDefault() const {
    return lock.Write([&] { return queue.empty() ? T() : queue.front(); });
  }
  int Count() const {
    return lock.Write([&] { return static_cast<int>(queue.size()); });
  }
  void Clear() {
    lock.Write([&] { queue.clear(); });
  }
  /// Within one lock. The sequence is walked under it, so it must not use this queue.
  template <std::ranges::input_range Range>
  void EnqueueRange(Range&& sequence) {
    lock.Write([&] {
      for (auto&& element : sequence) queue.push_back(element);
    });
  }
  GrowList<T> DequeueAll() {
    GrowList<T> target;
    DequeueAllInto(target);
    return target;
  }
  void DequeueAllInto(GrowList<T>& target) {
    lock.Write([&] {
      while (!queue.empty()) target.Add(TakeHead());
    });
  }
  /// At most `max` of the oldest items.
  void DequeueInto(GrowList<T>& target, int max) {
    lock.Write([&] {
      const int start = static_cast<int>(queue.size());
      while (!queue.empty() && start - static_cast<int>(queue.size()) < max) target.Add(TakeHead());
    });
  }
  /// An item that is no `U` comes out as null.
  template <class U>
    requires detail::IsShared<T>
  GrowList<base::Shared<U>> DequeueAllAs() {
    GrowList<base::Shared<U>> target;
    lock.Write([&] {
      while (!queue.empty()) target.Add(TakeHead().template As<U>());
    });
    return target;
  }

  using SnapshotEnumerator = QueueSnapshotEnumerator<T>;
  SnapshotEnumerator GetEnumerator() const { return SnapshotEnumerator(*this); }

 private:
  friend class QueueSnapshotEnumerator<T>;

  T TakeHead() {
    T head = std::move(queue.front());
    queue.pop_front();
    return head;
  }

  CollectionLock lock;
  std::deque<T> queue;
};

template <class T>
bool QueueSnapshotEnumerator<T>::MoveNext() {
  if (progress == Progress::Finished) return false;
  if (progress == Progress::Made) {
    copy = owner->lock.Read([&] { return owner->queue; });
    progress = Progress::Running;
  }
  if (position < copy->size()) {
    current = (*copy)[position++];
    return true;
  }
  Finish();
  return false;
}

}  // namespace util
