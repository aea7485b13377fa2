#pragma once

#include <fmt/format.h>
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <concepts>
#include <deque>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace base {

/// `std::hash`, and also for pairs and tuples; a text key can be looked up by a view.
template <class Key>
struct KeyHash : std::hash<Key> {};

template <>
struct KeyHash<std::string> : std::hash<std::string_view> {};

template <class... Members>
std::size_t HashAll(const Members&... members) {
  std::size_t hash = 0;
  ((hash = (hash ^ KeyHash<Members>{}(members)) * 0x9E3779B1u + 1), ...);
  return hash;
}

template <class A, class B>
struct KeyHash<std::pair<A, B>> {
  std::size_t operator()(const std::pair<A, B>& key) const { return HashAll(key.first, key.second); }
};

template <class... Members>
struct KeyHash<std::tuple<Members...>> {
  std::size_t operator()(const std::tuple<Members...>& key) const {
    return std::apply(HashAll<Members...>, key);
  }
};

namespace detail {

template <class Key>
using KeyView = std::conditional_t<std::same_as<Key, std::string>, std::string_view, const Key&>;

/// A type whose `==` is approximate specialises `std::equal_to`, to be exact as a key.
template <class Key>
using KeyEqual = std::conditional_t<std::same_as<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

/// The tables use a hash's low bits, in which addresses and grid positions hardly differ.
template <class Hash>
struct SpreadHash {
  template <class Key>
  std::size_t operator()(const Key& key) const {
    const unsigned long long hash = Hash{}(key) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 32);
  }
};

template <class Key>
std::string QuoteKey(const Key& key) {
  if constexpr (std::is_enum_v<Key>) {
    return fmt::format(" {}", static_cast<long long>(key));
  } else if constexpr (std::is_arithmetic_v<Key>) {
    return fmt::format(" {}", key);
  } else if constexpr (std::convertible_to<Key, std::string_view>) {
    return fmt::format(" \"{}\"", key);
  } else {
    return "";
  }
}

}  // namespace detail

/// A hash map that is walked in the order of insertion, as `for (auto& [key, value] : map)`. A reference to a
/// value survives insertions, but no removal; a walk survives neither. Removal takes linear time.
template <class Key, class Mapped, class Hash = KeyHash<Key>>
class OrderedMap {
  using KeyView = detail::KeyView<Key>;

 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  int Count() const { return static_cast<int>(table.size()); }
  bool ContainsKey(KeyView key) const { return table.contains(key); }

  /// Null when the key is missing.
  const Mapped* Find(KeyView key) const {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
  }
  Mapped* Find(KeyView key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

  /// Throws `RangeError` when the key is missing.
  const Mapped& Get(KeyView key) const {
    if (const Mapped* value = Find(key)) return *value;
    throw RangeError("The key" + detail::QuoteKey(key) + " is not in the map");
  }
  Mapped& Get(KeyView key) { return const_cast<Mapped&>(std::as_const(*this).Get(key)); }

  Mapped GetOr(KeyView key, Mapped fallback = {}) const {
    const Mapped* value = Find(key);
    return value ? *value : fallback;
  }

  /// A missing key is added with a default value.
  Mapped& GetOrAdd(KeyView key) {
    Mapped* value = Find(key);
    return value ? *value : table[Key(key)];
  }

  /// Throws `ArgumentError` when the key is present.
  Mapped& Add(KeyView key, Mapped value) {
    auto [entry, added] = table.try_emplace(Key(key), std::move(value));
    if (!added) throw ArgumentError("The key" + detail::QuoteKey(key) + " is already in the map");
    return entry.value();
  }

  /// False, and no change, when the key is present.
  bool TryAdd(KeyView key, Mapped value) { return table.try_emplace(Key(key), std::move(value)).second; }

  /// Adds or replaces; a replaced key keeps its place.
  Mapped& Set(KeyView key, Mapped value) {
    if constexpr (std::default_initializable<Mapped>) {
      // Not through the table's own insert-or-assign: it hands the value on in a tuple of references,
      // which makes one compiler ask a boxed value whether it can box that tuple, and so on for ever.
      Mapped& entry = table.try_emplace(Key(key)).first.value();
      entry = std::move(value);
      return entry;
    } else {
      return table.insert_or_assign(Key(key), std::move(value)).first.value();
    }
  }

  bool Remove(KeyView key) {
    auto found = table.find(key);
    if (found == table.end()) return false;
    // The value dies last, in case its destructor looks at the map.
    [[maybe_unused]] const Mapped removed = std::move(found.value());
    table.erase(found);
    return true;
  }

  /// Removes the entries for which `test(key, value)` holds, and counts them.
  template <class Test>
  int RemoveIf(Test test) {
    std::vector<Key> doomed;
    for (auto& [key, value] : *this) {
      if (test(std::as_const(key), value)) doomed.push_back(key);
    }
    for (const Key& key : doomed | std::views::reverse) Remove(key);
    return static_cast<int>(doomed.size());
  }

  void Clear() { Table().swap(table); }

  /// Copies, so that the map may change while they are walked.
  std::vector<Key> Keys() const { return Column(&value_type::first); }
  std::vector<Mapped> Values() const { return Column(&value_type::second); }

  auto begin() const { return table.values_container().begin(); }
  auto end() const { return table.values_container().end(); }
  /// Values may be changed through these; keys must not be.
  auto begin() { return Entries().begin(); }
  auto end() { return Entries().end(); }
  std::size_t size() const { return table.size(); }
  bool empty() const { return table.empty(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    requires std::equality_comparable<Mapped>
  {
    return a.table == b.table;
  }

 private:
  using Table = tsl::ordered_map<Key, Mapped, detail::SpreadHash<Hash>, detail::KeyEqual<Key>>;

  std::deque<value_type>& Entries() { return const_cast<std::deque<value_type>&>(table.values_container()); }

  template <class T>
  std::vector<T> Column(T value_type::* member) const {
    std::vector<T> column;
    column.reserve(size());
    for (const auto& entry : *this) column.push_back(entry.*member);
    return column;
  }

  Table table;
};

/// A hash set that is walked in the order of insertion. Removal takes linear time.
template <class Key, class Hash = KeyHash<Key>>
class OrderedSet {
  using KeyView = detail::KeyView<Key>;

 public:
  using value_type = Key;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<Key> keys) { AddRange(keys); }

  int Count() const { return static_cast<int>(table.size()); }
  bool Contains(KeyView key) const { return table.contains(key); }

  /// False when the key was present.
  bool Add(KeyView key) { return table.insert(Key(key)).second; }

  template <std::ranges::input_range Range>
  void AddRange(const Range& keys) {
    for (const auto& key : keys) Add(key);
  }

  bool Remove(KeyView key) { return table.erase(key) > 0; }

  template <class Test>
  int RemoveIf(Test test) {
    const int before = Count();
    for (const Key& key : Values()) {
      if (test(key)) Remove(key);
    }
    return before - Count();
  }

  void Clear() { Table().swap(table); }

  /// A copy, so that the set may change while it is walked.
  std::vector<Key> Values() const { return {begin(), end()}; }

  auto begin() const { return table.values_container().begin(); }
  auto end() const { return table.values_container().end(); }
  std::size_t size() const { return table.size(); }
  bool empty() const { return table.empty(); }

  friend bool operator==(const OrderedSet& a, const OrderedSet& b)
    requires std::equality_comparable<Key>
  {
    return a.table == b.table;
  }

 private:
  using Table = tsl::ordered_set<Key, detail::SpreadHash<Hash>, detail::KeyEqual<Key>>;
  Table table;
};

// The commonest kinds are compiled once, in OrderedMap.cpp, rather than in every file that uses them.
extern template class OrderedMap<int, int>;
extern template class OrderedMap<int, float>;
extern template class OrderedMap<std::string, int>;
extern template class OrderedMap<std::string, bool>;
extern template class OrderedMap<std::string, std::string>;
extern template class OrderedSet<int>;

}  // namespace base
