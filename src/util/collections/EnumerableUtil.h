#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "engine/math/Random.h"
#include "util/text/TextOf.h"

namespace util {

namespace CollectionText {
inline constexpr char NullText[] = "null";
inline constexpr char EmptyDictionaryText[] = "{}";
inline constexpr char DictionaryOpenText[] = "{";
inline constexpr char DictionaryCloseText[] = "}";
inline constexpr char PairSeparator[] = ": ";
inline constexpr char ListSeparator[] = ", ";
}  // namespace CollectionText

/// The operations that take a function walk by index, so the function may change the list.
namespace EnumerableUtil {

using base::Contains;

template <class Collection, class Item>
void AddItem(Collection& collection, Item&& item) {
  if constexpr (requires { collection.Add(item); }) {
    collection.Add(std::forward<Item>(item));
  } else {
    collection.insert(collection.end(), std::forward<Item>(item));
  }
}

template <class Collection, class Range>
void ForEachAdd(Collection& target, const Range& source) {
  for (const auto& item : base::ToVector(source)) AddItem(target, item);
}

template <class List>
void AddIfMissing(List& list, base::ElementOf<List> item) {
  base::AddUnique(list, std::move(item));
}

/// Walks a copy.
template <class Range, class Action>
void ForEach(const Range& range, Action action) {
  for (const auto& item : base::ToVector(range)) std::invoke(action, item);
}

/// Elements that the action appends are not visited; if it shortens the list, the walk throws `RangeError`.
template <class List, class Action>
void ForEachInList(const List& list, Action action) {
  for (int i = 0, count = base::Count(list); i < count; ++i) {
    const base::ElementOf<List> item = base::At(list, i);
    std::invoke(action, item);
  }
}

template <std::ranges::input_range Range>
bool IsNullOrEmpty(Range&& range) {
  return std::ranges::begin(range) == std::ranges::end(range);
}

template <class Range>
bool IsNullOrEmpty(const std::optional<Range>& range) {
  return !range || IsNullOrEmpty(*range);
}

template <class Queue>
bool HasItems(const Queue& queue) {
  return !queue.empty();
}

/// A default element when the list is empty.
template <class List>
base::ElementOf<List> FirstOrNull(const List& list) {
  return list.empty() ? base::ElementOf<List>() : list.front();
}

template <class List>
base::ElementOf<List> LastOrNull(const List& list) {
  return list.empty() ? base::ElementOf<List>() : list.back();
}

/// These two throw `RangeError` when the list is empty.
template <class List>
base::ElementOf<List> LastItem(const List& list) {
  return base::At(list, base::Count(list) - 1);
}

template <class List>
base::ElementOf<List> PopLast(List& list) {
  auto last = LastItem(list);
  list.pop_back();
  return last;
}

template <class List, class Test>
int CountMatching(const List& list, Test test) {
  int count = 0;
  for (int i = 0; i < base::Count(list); ++i)
    count += std::invoke(test, base::ElementOf<List>(list[i])) ? 1 : 0;
  return count;
}

/// The first engine object of that name, or null.
template <class List>
base::ElementOf<List> FindByName(const List& objects, std::string_view name) {
  return base::FirstOrDefault(objects, [name](const auto& object) { return object->Name() == name; });
}

template <class List, class Test>
void RemoveMatching(List& list, Test test) {
  for (int i = 0; i < base::Count(list);) {
    if (std::invoke(test, base::ElementOf<List>(list[i]))) {
      base::RemoveAt(list, i);
    } else {
      ++i;
    }
  }
}

/// Returns how many it removed.
template <class List, class Test>
int RetainMatching(List& list, Test test) {
  const int before = base::Count(list);
  RemoveMatching(list, std::not_fn(test));
  return before - base::Count(list);
}

namespace detail {

template <class Range, class Key, class Beats>
base::ElementOf<Range> BestByKey(const Range& range, Key key, Beats beats) {
  const auto items = base::ToVector(range);
  if (items.empty()) throw base::StateError("The sequence has no elements");
  auto best = items.begin();
  for (auto next = best + 1; next != items.end(); ++next) {
    const auto bestKey = std::invoke(key, *best);
    if (!beats(bestKey, std::invoke(key, *next))) best = next;
  }
  return *best;
}

}  // namespace detail

/// Ties go to the later element. Throws `StateError` when there is none.
template <class Range, class Key>
base::ElementOf<Range> GreatestByKey(const Range& range, Key key) {
  return detail::BestByKey(range, key, std::greater());
}

template <class Range, class Key>
base::ElementOf<Range> LeastByKey(const Range& range, Key key) {
  return detail::BestByKey(range, key, std::less());
}

/// Draws from the engine's generator, once for each element but the first.
template <class List>
void Shuffle(List& list) {
  for (int unsettled = base::Count(list); unsettled > 1; --unsettled) {
    std::iter_swap(list.begin() + engine::Random::Range(0, unsettled), list.begin() + unsettled - 1);
  }
}

/// Like "a, b, c".
template <class Range>
std::string JoinMapped(const Range& range) {
  return base::Join(CollectionText::ListSeparator, base::Select(range, TextOf<base::ElementOf<Range>>));
}

/// Like "[1, 255, ]".
inline std::string BytesToText(base::BytesView bytes) {
  std::string text = "[";
  for (const unsigned char byte : bytes) text += std::to_string(byte) + CollectionText::ListSeparator;
  return text + "]";
}

/// An iterator that goes on from the same step, and leaves the source where it is.
template <std::forward_iterator Iterator>
Iterator CloneEnumerator(const Iterator& source) {
  return source;
}

}  // namespace EnumerableUtil

namespace DictionaryUtil {

template <class Map>
void SetOrAdd(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  if constexpr (requires { map.ContainsKey(key); }) {
    map.Set(key, std::move(value));
  } else {
    map.insert_or_assign(key, std::move(value));
  }
}

/// Like "{1: 2, 3: 4}".
template <class Map>
std::string Format(const Map& map) {
  using namespace CollectionText;
  if (map.empty()) return EmptyDictionaryText;
  const auto pairText = [](const auto& pair) {
    return TextOf(pair.first) + PairSeparator + TextOf(pair.second);
  };
  return DictionaryOpenText + base::Join(ListSeparator, base::Select(map, pairText)) + DictionaryCloseText;
}

template <class Map>
std::string Format(const std::optional<Map>& map) {
  return map ? Format(*map) : CollectionText::NullText;
}

}  // namespace DictionaryUtil
}  // namespace util
