#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Value.h"

namespace tween {

// The entries of a table in their order: the first few in place, so that a table of a few settings is one
// allocation with its entries.
template <class Entry, size_t InPlace>
class EntryList {
 public:
  EntryList() = default;
  EntryList(const EntryList& other) { CopyFrom(other); }
  EntryList(EntryList&& other) noexcept { TakeFrom(other); }
  EntryList& operator=(const EntryList& other) {
    if (this != &other) {
      Clear();
      CopyFrom(other);
    }
    return *this;
  }
  EntryList& operator=(EntryList&& other) noexcept {
    if (this != &other) {
      Clear();
      Release();
      TakeFrom(other);
    }
    return *this;
  }
  ~EntryList() {
    Clear();
    Release();
  }

  Entry* begin() { return items; }
  Entry* end() { return items + count; }
  const Entry* begin() const { return items; }
  const Entry* end() const { return items + count; }
  size_t size() const { return count; }

  void reserve(size_t wanted) {
    if (wanted <= capacity) return;
    Entry* grown = std::allocator<Entry>().allocate(wanted);
    for (size_t i = 0; i < count; ++i) {
      std::construct_at(grown + i, std::move(items[i]));
      std::destroy_at(items + i);
    }
    Release();
    items = grown;
    capacity = wanted;
  }
  template <class... Args>
  Entry& emplace_back(Args&&... args) {
    if (count == capacity) reserve(2 * capacity);
    Entry* made = std::construct_at(items + count, std::forward<Args>(args)...);
    ++count;
    return *made;
  }
  void erase(Entry* at) {
    std::move(at + 1, end(), at);
    std::destroy_at(items + --count);
  }

 private:
  Entry* Local() { return std::launder(reinterpret_cast<Entry*>(local)); }
  void Clear() {
    std::destroy(begin(), end());
    count = 0;
  }
  void Release() {
    if (items != Local()) std::allocator<Entry>().deallocate(items, capacity);
    items = Local();
    capacity = InPlace;
  }
  void CopyFrom(const EntryList& other) {
    reserve(other.count);
    for (const Entry& entry : other) emplace_back(entry);
  }
  void TakeFrom(EntryList& other) {
    if (other.items == other.Local()) {
      for (Entry& entry : other) emplace_back(std::move(entry));
      other.Clear();
      return;
    }
    items = std::exchange(other.items, other.Local());
    count = std::exchange(other.count, 0);
    capacity = std::exchange(other.capacity, InPlace);
  }

  alignas(Entry) std::byte local[InPlace * sizeof(Entry)];
  Entry* items = Local();
  size_t count = 0;
  size_t capacity = InPlace;
};

// The settings of one tween: text keys, values of any type. A tween's component and the registry share the
// one table, so that a value kind's current value written here is seen by whoever reads it next. Keys compare
// exactly, case included; `Normalised` lower-cases them.
class ArgumentTable {
 public:
  using Entry = std::pair<std::string, base::Value>;

  ArgumentTable() = default;
  explicit ArgumentTable(size_t capacity) { entries.reserve(capacity); }

  // Pairs of key and value; a key is a text. Logs an error and gives null for an odd number of items; throws
  // `ArgumentError` for a repeated key, a key that is not a text, or a null value.
  static std::shared_ptr<ArgumentTable> Hash(std::span<const base::Value> items);

  size_t Count() const { return entries.size(); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // Null when the key is absent.
  const base::Value& Get(std::string_view key) const;
  // Throws `CastError` for a value of another type; absent or null gives `fallback`.
  template <class T>
  T GetOr(std::string_view key, T fallback) const {
    const base::Value* value = Find(key);
    return value && !value->IsNull() ? value->As<T>() : fallback;
  }
  // The text of a setting's value where it lies: empty for none or null. Throws `CastError` for a value of
  // another type.
  static const std::string& TextIn(const base::Value* value) {
    if (value && value->Is<std::string>()) return *static_cast<const std::string*>(value->Address());
    return NoTextIn(value);
  }
  // Inserts or replaces.
  void Set(std::string_view key, base::Value value);
  // Inserts; throws `ArgumentError` for a key that is already there.
  void Add(std::string key, base::Value value);
  bool Remove(std::string_view key);
  std::span<const Entry> Entries() const { return {entries.begin(), entries.end()}; }
  // Changes whenever a key is added to or removed from any table, so that a reader may keep what it learnt
  // of a table's keys until then without looking at the table again.
  static unsigned KeysRevision() { return keysRevision.load(std::memory_order_relaxed); }

  // Turns the whole numbers and doubles of this table into floats in place, and gives a copy whose keys are
  // lower-case. Keys that become equal throw `ArgumentError`, and so does a null value.
  std::shared_ptr<ArgumentTable> Normalised();

 private:
  const base::Value* Find(std::string_view key) const;
  base::Value* Find(std::string_view key);
  // The empty text for none or null; throws `CastError` for anything else.
  static const std::string& NoTextIn(const base::Value* value);

  // A plain load and store rather than an atomic increment, which a launch would pay for each key it adds:
  // tables are written on their world's thread, and a reader needs only to see that the number moved.
  static void KeysChanged() {
    keysRevision.store(keysRevision.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }

  // Room for a launch's own settings and a few of the caller's.
  EntryList<Entry, 8> entries;
  static inline std::atomic<unsigned> keysRevision{0};
};

using TablePtr = std::shared_ptr<ArgumentTable>;

// The table of a launch call's short form: one value and a duration.
ArgumentTable ShortTable(std::string_view key, base::Value value, float duration);

}  // namespace tween
