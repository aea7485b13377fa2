/*
 * Lets callers look up and walk a hash dictionary that someone else owns, while calls that would
 * change it throw. The view holds just a pointer, so later changes to the dictionary show through
 * it, and the dictionary must outlive the view. Lookups, counts and walks start at one
 * null-checked accessor. The key view, value view and enumerator it hands out point at the
 * dictionary itself, so they may outlive the view but not the dictionary. A walk must not overlap
 * an insertion, since a rehash invalidates its iterators.
 */
#pragma once

#include <unordered_map>
#include <utility>

#include "base/Errors.h"
#include "util/collections/CollectionErrors.h"

namespace util {

namespace detail {

// `[[noreturn]]` here lets the refusing members that are declared `bool` have no return statement.
[[noreturn]] inline void ThrowReadOnlyDictionary() {
  throw NotSupportedError("A read view cannot change its dictionary");
}

}  // namespace detail

/// A live, read-only face of a hash dictionary, without a copy. The default value holds none, and whatever
/// reads it then throws `NullError`.
template <class K, class V, class Map = std::unordered_map<K, V>>
class DictionaryReadView {
 public:
  using Pair = typename Map::value_type;

  /// The keys or the values of the dictionary, read-only.
  template <class Element, bool keys>
  class PartView {
   public:
    // `Keys()` and `Values()` check for null before they get here, so this error, which names the
    // part asked for, meets only code that builds a part view directly.
    explicit PartView(const Map* map) : map(map) {
      if (!map) throw base::ArgumentError(keys ? "keys" : "values");
    }
    int Count() const { return static_cast<int>(map->size()); }
    bool IsReadOnly() const { return true; }
    // A linear scan with `==`, for keys too; `ContainsKey` on the view uses the hash instead.
    // Being a template member, it demands `==` of the element type only where it is called.
    bool Contains(const Element& item) const {
      for (const auto& pair : *map) {
        if (Part(pair) == item) return true;
      }
      return false;
    }
    template <class Target>
    void CopyTo(Target& target, int index) const {
      // The sign test must come first, because adding `size()` turns the index unsigned. Three
      // pairs at index 2 fill a target of 5 exactly; at index 3 they need 6, and it throws before
      // anything is written.
      if (index < 0 || index + map->size() > std::size(target))
        throw base::RangeError("The items do not fit");
      for (const auto& pair : *map) target[index++] = Part(pair);
    }
    [[noreturn]] void Add(const Element&) const { detail::ThrowReadOnlyDictionary(); }
    [[noreturn]] void Clear() const { detail::ThrowReadOnlyDictionary(); }
    [[noreturn]] bool Remove(const Element&) const { detail::ThrowReadOnlyDictionary(); }
    /// Each view is a collection of its own, not one synchronised with others.
    bool IsSynchronized() const { return false; }
    [[noreturn]] void SyncRoot() const { throw NotImplementedError("A read view has no root to lock"); }
    [[noreturn]] void CopyToUntyped() const { throw NotImplementedError("A read view copies typed only"); }

    // The two type aliases are what the standard range concepts ask of an iterator. It yields
    // references into the dictionary, not copies.
    class Iterator {
     public:
      using value_type = Element;
      using difference_type = std::ptrdiff_t;
      Iterator() = default;
      explicit Iterator(typename Map::const_iterator at) : at(at) {}
      const Element& operator*() const { return Part(*at); }
      Iterator& operator++() {
        ++at;
        return *this;
      }
      Iterator operator++(int) { return Iterator(at++); }
      bool operator==(const Iterator&) const = default;

     private:
      typename Map::const_iterator at;
    };
    Iterator begin() const { return Iterator(map->begin()); }
    Iterator end() const { return Iterator(map->end()); }

   private:
    // `if constexpr` drops the other branch, which would not compile where key and value types
    // differ.
    static const Element& Part(const Pair& pair) {
      if constexpr (keys) {
        return pair.first;
      } else {
        return pair.second;
      }
    }

    const Map* map;
  };
  using KeyView = PartView<K, true>;
  using ValueView = PartView<V, false>;

  /// A walk of the pairs that also gives the current key and value apart.
  class Enumerator {
   public:
    explicit Enumerator(const Map* map) : map(map) {
      if (!map) throw base::ArgumentError("dictionary");
    }
    // The first call lands on the first pair. With two pairs the answers are true, true, false,
    // and further calls stay false, because the iterator is never moved past the end.
    bool MoveNext() {
      if (!started) {
        at = map->begin();
        started = true;
      } else if (at != map->end()) {
        ++at;
      }
      return at != map->end();
    }
    const Pair& Current() const { return *Checked(); }
    const K& Key() const { return Checked()->first; }
    const V& Value() const { return Checked()->second; }
    // Clearing the flag is enough: the next `MoveNext` fetches `begin()` afresh.
    void Reset() { started = false; }
    void Dispose() { started = false; }

   private:
    typename Map::const_iterator Checked() const {
      // `started` is tested first because `at` belongs to no dictionary until the first
      // `MoveNext`, and such an iterator may not be compared with `end()`.
      if (!started || at == map->end()) throw base::StateError("The walk is not on a pair");
      return at;
    }

    const Map* map;
    typename Map::const_iterator at{};
    bool started = false;
  };

  DictionaryReadView() = default;
  /// Throws `ArgumentError` for a null dictionary.
  explicit DictionaryReadView(const Map* dictionary) : map(dictionary) {
    if (!dictionary) throw base::ArgumentError("dictionary");
  }
  explicit DictionaryReadView(const Map& dictionary) : map(&dictionary) {}

  bool IsValid() const { return map != nullptr; }
  int Count() const { return static_cast<int>(Dictionary().size()); }
  /// Throws `RangeError` for a missing key.
  const V& operator[](const K& key) const {
    const auto found = Dictionary().find(key);
    if (found == map->end()) throw base::RangeError("The dictionary has no such key");
    return found->second;
  }
  bool ContainsKey(const K& key) const { return Dictionary().contains(key); }
  // A missing key overwrites `value` with a default `V`, so an earlier content is lost even when
  // the answer is false.
  bool TryGetValue(const K& key, V& value) const {
    const auto found = Dictionary().find(key);
    value = found == map->end() ? V() : found->second;
    return found != map->end();
  }
  KeyView Keys() const { return KeyView(&Dictionary()); }
  ValueView Values() const { return ValueView(&Dictionary()); }
  bool IsReadOnly() const { return true; }
  Enumerator GetEnumerator() const { return Enumerator(&Dictionary()); }
  auto begin() const { return Dictionary().begin(); }
  auto end() const { return Dictionary().end(); }

  // The refusals from here on never look at the pointer, so a view without a dictionary throws the
  // same errors as a filled one.
  [[noreturn]] void Set(const K&, const V&) const { detail::ThrowReadOnlyDictionary(); }
  [[noreturn]] void Add(const K&, const V&) const { detail::ThrowReadOnlyDictionary(); }
  [[noreturn]] void Add(const Pair&) const { detail::ThrowReadOnlyDictionary(); }
  [[noreturn]] void Clear() const { detail::ThrowReadOnlyDictionary(); }
  [[noreturn]] bool Remove(const K&) const { detail::ThrowReadOnlyDictionary(); }
  [[noreturn]] bool Remove(const Pair&) const { detail::ThrowReadOnlyDictionary(); }
  [[noreturn]] bool Contains(const Pair&) const { throw NotImplementedError("A read view has no pair test"); }
  template <class Target>
  [[noreturn]] void CopyTo(Target&, int) const {
    throw NotImplementedError("A read view does not copy its pairs");
  }

 private:
  // Members that use `map` directly call this first, which is what makes their later `map->end()`
  // valid.
  const Map& Dictionary() const {
    if (!map) throw base::NullError("The read view has no dictionary");
    return *map;
  }

  const Map* map = nullptr;
};

}  // namespace util
