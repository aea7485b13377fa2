#pragma once

#include <algorithm>
#include <span>
#include <utility>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// Shows a map, as it is at each moment, to code that expects one it could change. Every change throws.
template <class Key, class Mapped>
class ReadOnlyDictionaryView {
 public:
  using Entry = std::pair<Key, Mapped>;

  explicit ReadOnlyDictionaryView(Shared<const OrderedMap<Key, Mapped>> inner) : inner(std::move(inner)) {}

  /// Throws for a missing key.
  const Mapped& Get(const Key& key) const { return inner->Get(key); }
  /// Null for a missing key.
  const Mapped* Find(const Key& key) const { return inner->Find(key); }
  bool ContainsKey(const Key& key) const { return inner->ContainsKey(key); }
  bool Contains(const Entry& entry) const {
    return ContainsKey(entry.first) && Get(entry.first) == entry.second;
  }
  auto Keys() const { return inner->Keys(); }
  auto Values() const { return inner->Values(); }
  int Count() const { return static_cast<int>(inner->size()); }
  auto begin() const { return inner->begin(); }
  auto end() const { return inner->end(); }

  /// Throws when the entries do not fit from `index` on.
  void CopyTo(std::span<Entry> target, int index) const {
    if (index < 0 || static_cast<int>(target.size()) - index < Count())
      throw RangeError("The entries do not fit");
    std::copy(begin(), end(), target.begin() + index);
  }

  void Set(const Key&, const Mapped&) { Refuse(); }
  void Add(const Key&, const Mapped&) { Refuse(); }
  void Add(const Entry&) { Refuse(); }
  bool Remove(const Key&) { Refuse(); }
  bool Remove(const Entry&) { Refuse(); }
  void Clear() { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw StateError("This map can only be read"); }

  Shared<const OrderedMap<Key, Mapped>> inner;
};

}  // namespace game
