#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Shared.h"
#include "engine/scene/WorldState.h"

namespace util {

template <class T>
class ReadOnlyListView;

namespace detail {

[[noreturn]] inline void ThrowReleased() { throw base::NullError("The list has released its storage"); }

[[noreturn]] inline void ThrowBadCapacity(int capacity) {
  throw base::RangeError(fmt::format("A list cannot have capacity {}", capacity));
}

[[noreturn]] inline void ThrowBadSlot(int index, int bound) {
  throw base::RangeError(fmt::format("Index {} is outside 0 to {}", index, bound - 1));
}

template <class T>
inline constexpr bool IsShared = base::InstanceOf<T, base::Shared>;

/// Types whose default value is all zero bytes and which may live in memory that was never constructed.
/// Pointers to members are left out: their null is not zero.
template <class T>
inline constexpr bool IsZeroDefault = std::is_scalar_v<T> && !std::is_member_pointer_v<T>;

/// Types that may be copied as bytes and live in memory from `malloc`, which aligns for every type but
/// over-aligned ones.
template <class T>
inline constexpr bool IsPlain =
    std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T> &&
    alignof(T) <= alignof(std::max_align_t);

}  // namespace detail

/// Walks the array and the count that a list had when the walk began: it sees later writes into that array,
/// but neither later additions nor the new array that growth brings.
template <class T>
class ArrayEnumerator {
 public:
  ArrayEnumerator() = default;
  ArrayEnumerator(std::shared_ptr<T[]> items, int count) : items(std::move(items)), count(count) {}

  bool MoveNext() {
    if (index >= count) {
      current = T();
      return false;
    }
    if (!items) throw base::NullError("The walk was disposed of");
    current = items[index++];
    return true;
  }
  /// Default before the first step and after the last.
  const T& Current() const { return current; }
  /// Back to the start; the current element stays until the next step.
  void Reset() { index = 0; }
  void Dispose() { items.reset(); }

 private:
  std::shared_ptr<T[]> items;
  int index = 0;
  int count = 0;
  T current{};
};

/// An array list: a backing array, whose length is the capacity, and a count of the slots in use. The slots
/// past the count may keep old elements, which `TryGetSlot` and `CreatePrefilled` use as reusable storage.
/// The indexer checks against the capacity; insertions and removals against the count, and they change
/// nothing when they throw `RangeError`. After `Release` every use of the storage throws `NullError`.
template <class T>
class GrowList {
 public:
  using value_type = T;
  static constexpr int kMinimumCapacity = 4;

  GrowList() : GrowList(kMinimumCapacity) {}
  explicit GrowList(int capacity) {
    if (capacity < 0) detail::ThrowBadCapacity(capacity);
    Adopt({NewBlock(capacity), capacity}, capacity);
  }
  /// Capacity for the collection and `extra` more.
  template <std::ranges::sized_range Range>
    requires(!std::same_as<std::remove_cvref_t<Range>, GrowList>)
  explicit GrowList(const Range& collection, int extra = 0) : GrowList(base::Count(collection) + extra) {
    std::ranges::copy(collection, data);
    count = base::Count(collection);
  }
  GrowList(std::initializer_list<T> elements)
      : GrowList(std::span<const T>(elements.begin(), elements.size())) {}
  /// As large as the other's count.
  GrowList(const GrowList& other) : GrowList(other.Count()) {
    other.CopyTo(std::span<T>(data, capacity), 0);
    count = other.count;
  }
  GrowList& operator=(const GrowList& other) {
    if (this != &other) *this = GrowList(other);
    return *this;
  }
  GrowList(GrowList&& other) noexcept
      : block(std::exchange(other.block, nullptr)),
        data(std::exchange(other.data, nullptr)),
        capacity(std::exchange(other.capacity, 0)),
        count(std::exchange(other.count, 0)),
        untouched(std::exchange(other.untouched, 0)),
        released(std::exchange(other.released, true)) {}
  GrowList& operator=(GrowList&& other) noexcept {
    if (this == &other) return *this;
    Disown(block);
    block = std::exchange(other.block, nullptr);
    data = std::exchange(other.data, nullptr);
    capacity = std::exchange(other.capacity, 0);
    count = std::exchange(other.count, 0);
    untouched = std::exchange(other.untouched, 0);
    released = std::exchange(other.released, true);
    return *this;
  }
  ~GrowList() { Disown(block); }

  /// `n` new `U` objects in the slots past a count of 0, for `TryGetSlot` to hand out again.
  template <class U>
    requires detail::IsShared<T>
  static GrowList CreatePrefilled(int n) {
    GrowList list(n);
    for (int i = 0; i < n; ++i) list.Add(base::MakeShared<U>());
    list.ResetCount();
    return list;
  }

  /// One shared, changeable empty list per element type, for the running world.
  static GrowList& Empty() { return engine::WorldState<GrowList>(); }

  int Count() const { return static_cast<int>(count); }
  int Capacity() const { return released ? 0 : static_cast<int>(capacity); }
  bool IsReadOnly() const { return false; }
  bool IsReleased() const { return released; }

  /// A slot past the count that growth has not cleared yet reads as the default value, without writing it.
  /// No read through a const list writes, so that readers on several threads may read a list at once.
  const T& operator[](int index) const {
    const T& slot = Slot(index);
    if constexpr (detail::IsPlain<T>) {
      static constexpr T kDefault{};
      if (index >= std::max(untouched, count)) [[unlikely]]
        return kDefault;
    }
    return slot;
  }
  /// Writes to a slot past the count leave the count as it is.
  T& operator[](int index) {
    T& slot = Slot(index);
    if (index >= count) [[unlikely]]
      ClearUntouched();
    return slot;
  }

  /// The backing array itself, every slot of the capacity, to read and write. The slots that growth has not
  /// cleared yet are cleared first.
  std::span<T> Items() {
    Array();
    ClearUntouched();
    return std::span<T>(data, capacity);
  }
  /// Every slot of the capacity, read as the indexer reads them, so that nothing is written.
  auto Items() const {
    Array();
    return std::views::iota(0, Capacity()) |
           std::views::transform([this](int index) -> const T& { return (*this)[index]; });
  }
  T* begin() const { return Array(); }
  T* end() const { return Array() + count; }

  int IndexOf(const T& item) const {
    const T* array = Array();
    for (int i = 0; i < count; ++i) {
      if (array[i] == item) return i;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) != -1; }

  void CopyTo(std::span<T> target, int targetIndex) const {
    if (targetIndex < 0 || targetIndex + count > static_cast<int>(target.size())) {
      throw base::RangeError(
          fmt::format("{} elements do not fit at {} in {}", count, targetIndex, target.size()));
    }
    std::copy(begin(), end(), target.begin() + targetIndex);
  }
  std::vector<T> ToArray() const { return std::vector<T>(begin(), end()); }

  /// A walk over the array and the count of this moment.
  ArrayEnumerator<T> GetEnumerator() const { return ArrayEnumerator<T>(Storage(), Count()); }
  ReadOnlyListView<T> AsReadOnly() { return ReadOnlyListView<T>(*this); }

  /// False past the capacity; else whether the slot holds a `U`. Throws `CastError` for an object of another
  /// class, and `RangeError` for a negative index. The count plays no part.
  template <class U>
    requires detail::IsShared<T>
  bool TryGetSlot(int index, base::Shared<U>& item) const {
    item = nullptr;
    if (index < 0) detail::ThrowBadSlot(index, capacity);
    if (index >= Capacity()) return false;
    const T& slot = Array()[index];
    if (!slot) return false;
    item = slot.template As<U>();
    if (!item) throw base::CastError("The slot holds an object of another class");
    return true;
  }

  /// Grows the list to reach the index, if need be.
  void SetAt(int index, T value) {
    if (index < 0) detail::ThrowBadSlot(index, capacity);
    if (index >= Capacity()) EnsureCapacity(index + 1);
    if (index >= count) {
      // The slots it passes over become elements.
      ClearUntouched();
      count = index + 1;
    }
    Array()[index] = std::move(value);
  }

  void Add(T item) {
    // The growth is written out here, calling only functions that never see the list, so that a loop of
    // appends can keep the count and the array in registers. A full list holds no untouched slots; a
    // released one has no capacity, so this is where it throws.
    if (count == capacity) [[unlikely]] {
      if (released) detail::ThrowReleased();
      const std::ptrdiff_t length = std::max<std::ptrdiff_t>(capacity * 2, kMinimumCapacity);
      Adopt(Reshaped(block, data, length, count), length);
    }
    data[count++] = std::move(item);
  }

  void Insert(int index, T item) {
    if (index < 0 || index > count) detail::ThrowBadSlot(index, count + 1);
    if (count == capacity) Grow();
    T* array = Array();
    std::move_backward(array + index, array + count, array + count + 1);
    array[index] = std::move(item);
    ++count;
  }

  void AddRange(std::span<const T> source, int n) {
    if (n < 0 || n > static_cast<int>(source.size()))
      detail::ThrowBadSlot(n, static_cast<int>(source.size()) + 1);
    if (n == 0) return;
    if (n + count >= Capacity()) EnsureCapacity(n + count);
    std::copy_n(source.begin(), n, Array() + count);
    count += n;
  }
  void AddRange(std::span<const T> source) { AddRange(source, static_cast<int>(source.size())); }
  void AddRange(const std::vector<T>& source) { AddRange(std::span<const T>(source)); }
  void AddRange(const GrowList& other) {
    // A copy first, since the other list may be this one.
    const std::vector<T> elements = other.ToArray();
    AddRange(std::span<const T>(elements));
  }
  /// Makes room for `expected` more first; grows again if the walk yields more.
  void AddRange(ArrayEnumerator<T> walk, int expected) {
    if (expected + count >= Capacity()) EnsureCapacity(expected + count);
    while (walk.MoveNext()) Add(walk.Current());
  }
  template <std::ranges::input_range Range>
    requires(!std::convertible_to<const Range&, std::span<const T>> &&
             !std::same_as<std::remove_cvref_t<Range>, GrowList>)
  void AddRange(const Range& sequence, int expected) {
    if (expected + count >= Capacity()) EnsureCapacity(expected + count);
    for (const auto& element : sequence) Add(element);
  }
  template <std::ranges::sized_range Range>
    requires(!std::convertible_to<const Range&, std::span<const T>> &&
             !std::same_as<std::remove_cvref_t<Range>, GrowList>)
  void AddRange(const Range& collection) {
    AddRange(collection, base::Count(collection));
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index == -1) return false;
    RemoveAt(index);
    return true;
  }
  /// The last slot keeps its element when the last element is removed.
  void RemoveAt(int index) {
    CheckElement(index);
    T* array = Array();
    KeepTouched();
    --count;
    if (index == count) return;
    std::move(array + index + 1, array + count + 1, array + index);
    array[count] = T();
  }
  bool RemoveSwapBack(const T& item) {
    const int index = IndexOf(item);
    if (index == -1) return false;
    RemoveAtSwapBack(index);
    return true;
  }
  /// Moves the last element into the gap. False when the removed one was the last.
  bool RemoveAtSwapBack(int index) {
    CheckElement(index);
    T* array = Array();
    KeepTouched();
    --count;
    if (index == count) {
      array[count] = T();
      return false;
    }
    array[index] = std::move(array[count]);
    array[count] = T();
    return true;
  }

  /// Clears every slot of the capacity.
  void Clear() {
    std::fill_n(Array(), capacity, T());
    untouched = capacity;
    count = 0;
  }
  /// Empties the list and keeps what the slots hold.
  void ResetCount() {
    Array();
    KeepTouched();
    count = 0;
  }
  void Release() {
    Disown(std::exchange(block, nullptr));
    data = nullptr;
    capacity = 0;
    count = 0;
    untouched = 0;
    released = true;
  }

  template <class Comparer = std::less<>>
  void Sort(Comparer comparer = {}) {
    std::sort(Array(), Array() + count, comparer);
  }

  /// Doubles the capacity, from at least 4, and carries every slot over.
  void Grow() {
    Array();
    // Every old slot is carried over, so each must hold its value first.
    if (count > 0) ClearUntouched();
    const std::ptrdiff_t length = std::max<std::ptrdiff_t>(capacity * 2, kMinimumCapacity);
    Adopt(Reshaped(block, data, length, count > 0 ? capacity : 0), length);
  }
  /// Always a new array, of the first doubling of at least 4 that holds `minimum`; only the elements in use
  /// are carried over.
  void EnsureCapacity(int minimum) {
    int newCapacity = std::max(Capacity(), kMinimumCapacity);
    while (newCapacity < minimum) newCapacity *= 2;
    Array();
    Reshape(newCapacity, count);
  }
  /// Exactly `n` elements, at least 4: old slots that still hold elements become elements again, new ones are
  /// default.
  void Resize(int n) {
    n = std::max(n, kMinimumCapacity);
    Array();
    ClearUntouched();
    Reshape(n, std::min<std::ptrdiff_t>(n, capacity));
    count = n;
  }
  /// Shrinks the array towards the count, never below 4 slots, and keeps the count.
  void TrimExcess() {
    const int trimmed = std::max(Count(), kMinimumCapacity);
    if (trimmed >= Capacity()) return;
    Reshape(trimmed, count);
  }

 private:
  /// A backing array and the count of its owners: the list, and the walks that began on it, which keep it
  /// alive after the list has replaced it. An array of plain values lives in memory from `calloc` or
  /// `malloc`, which `realloc` can grow where it lies.
  struct Block {
    ~Block() {
      if constexpr (detail::IsPlain<T>) {
        std::free(slots);
      } else {
        delete[] slots;
      }
    }

    std::atomic<long> owners = 1;
    T* slots = nullptr;
  };

  /// An array that a list takes over: its block and the slots from which, up to the capacity, nothing has
  /// been stored yet.
  struct Reshaping {
    Block* block;
    std::ptrdiff_t untouched;
  };

  /// Slots from `filled` on are default; those before it are about to be overwritten. An array of plain
  /// numbers, enumerations or pointers, whose default value is all zero bytes, comes from `calloc`: the
  /// system hands out fresh pages already cleared, so a large array is not written through before it is used.
  static Block* NewBlock(std::ptrdiff_t length, std::ptrdiff_t filled = 0) {
    const size_t slots = size_t(std::max<std::ptrdiff_t>(length, 1));
    auto made = std::make_unique<Block>();
    if constexpr (detail::IsPlain<T>) {
      void* memory =
          detail::IsZeroDefault<T> ? std::calloc(slots, sizeof(T)) : std::malloc(slots * sizeof(T));
      if (!memory) throw std::bad_alloc();
      made->slots = static_cast<T*>(memory);
      if constexpr (!detail::IsZeroDefault<T>) std::fill(made->slots + filled, made->slots + length, T());
    } else {
      (void)filled;
      made->slots = new T[slots]();
    }
    return made.release();
  }
  static void Disown(Block* block) {
    if (block && block->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
  }

  /// An array of `length` slots that begins with the first `kept` slots of `block`, whose array is `array`;
  /// past them nothing is stored. An array of plain values that no walk shares is resized where it lies: the
  /// allocator extends it into the free memory after it where it can, and a large one is moved by remapping
  /// its pages, so that neither the kept slots nor their pages are copied, and its new slots are left as they
  /// come, to be cleared only if something looks past the count before appends have filled them. Else a new
  /// array takes a copy, and the old one is let go. Sees no list, so that a loop of appends need not keep
  /// the list's fields in memory for it.
  static Reshaping Reshaped(Block* block, T* array, std::ptrdiff_t length, std::ptrdiff_t kept) {
    if constexpr (detail::IsPlain<T>) {
      if (kept > 0 && block->owners.load(std::memory_order_acquire) == 1) {
        void* moved = std::realloc(block->slots, size_t(length) * sizeof(T));
        // A failed resize leaves the old array as it was.
        if (!moved) throw std::bad_alloc();
        block->slots = static_cast<T*>(moved);
        return {block, kept};
      }
    }
    std::unique_ptr<Block> fresh(NewBlock(length, kept));
    std::move(array, array + kept, fresh->slots);
    Disown(block);
    return {fresh.release(), length};
  }

  /// `Reshaped` for the list, with every slot past the kept ones default.
  void Reshape(std::ptrdiff_t length, std::ptrdiff_t kept) {
    Adopt(Reshaped(block, data, length, kept), length);
    ClearUntouched();
  }

  void Adopt(Reshaping reshaped, std::ptrdiff_t length) {
    block = reshaped.block;
    data = block->slots;
    capacity = length;
    untouched = reshaped.untouched;
  }

  /// Gives the slots past the count that growth left uncleared their default value.
  void ClearUntouched() {
    if constexpr (detail::IsPlain<T>) {
      const std::ptrdiff_t from = std::max(untouched, count);
      if (from < capacity) std::fill(data + from, data + capacity, T());
      untouched = capacity;
    }
  }
  /// Before the count falls: the slots it leaves hold values.
  void KeepTouched() { untouched = std::max(untouched, count); }

  T* Array() const {
    if (released) [[unlikely]]
      detail::ThrowReleased();
    return data;
  }
  /// The array, for a walk that owns it as well.
  std::shared_ptr<T[]> Storage() const {
    Array();
    block->owners.fetch_add(1, std::memory_order_relaxed);
    // Should the walk's share fail to be made, its deleter still runs.
    return std::shared_ptr<T[]>(data, [owned = block](T*) { Disown(owned); });
  }
  T& Slot(int index) const {
    T* array = Array();
    if (index < 0 || index >= capacity) [[unlikely]]
      detail::ThrowBadSlot(index, capacity);
    return array[index];
  }
  void CheckElement(int index) const {
    Array();
    if (index < 0 || index >= count) detail::ThrowBadSlot(index, count);
  }
  Block* block = nullptr;
  /// The array of `block`, which an enumerator may share.
  T* data = nullptr;
  // Wider than an int, so that storing an int element cannot alias them and the compiler keeps them in
  // registers while it appends.
  std::ptrdiff_t capacity = 0;
  std::ptrdiff_t count = 0;
  /// Slots from here, or from the count if it is higher, up to the capacity have held nothing since growth
  /// made them: appends fill them, and anything else that looks at them clears them first.
  std::ptrdiff_t untouched = 0;
  bool released = false;
};

/// Reads the storage of an array list without copying it.
namespace ListUtil {

template <class T>
int GetCount(const GrowList<T>& list) {
  return list.Count();
}
template <class T>
std::span<T> GetBuffer(GrowList<T>& list, int& count) {
  count = list.Count();
  return list.Items();
}
template <class T>
std::span<T> GetBuffer(GrowList<T>& list) {
  return list.Items();
}

}  // namespace ListUtil

}  // namespace util

#include "util/collections/ListViews.h"
