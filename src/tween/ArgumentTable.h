#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Value.h"

namespace tween {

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
  static const std::string& TextIn(const base::Value* value);
  // Inserts or replaces.
  void Set(std::string_view key, base::Value value);
  // Inserts; throws `ArgumentError` for a key that is already there.
  void Add(std::string key, base::Value value);
  bool Remove(std::string_view key);
  const std::vector<Entry>& Entries() const { return entries; }
  // Changes whenever a key is added to or removed from any table, so that a reader may keep what it learnt
  // of a table's keys until then without looking at the table again.
  static unsigned KeysRevision() { return keysRevision.load(std::memory_order_relaxed); }

  // Turns the whole numbers and doubles of this table into floats in place, and gives a copy whose keys are
  // lower-case. Keys that become equal throw `ArgumentError`, and so does a null value.
  std::shared_ptr<ArgumentTable> Normalised();

 private:
  const base::Value* Find(std::string_view key) const;
  base::Value* Find(std::string_view key);

  static void KeysChanged() { keysRevision.fetch_add(1, std::memory_order_relaxed); }

  std::vector<Entry> entries;
  static inline std::atomic<unsigned> keysRevision{0};
};

using TablePtr = std::shared_ptr<ArgumentTable>;

// The table of a launch call's short form: one value and a duration.
ArgumentTable ShortTable(std::string_view key, base::Value value, float duration);

}  // namespace tween
