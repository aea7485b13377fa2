#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"

// Everyday operations on lists. Indexes and counts are `int`, and a key or a test may be a member pointer.
namespace base {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

/// What `function` gives for an element of the range, as a value.
template <class Range, class Function>
using ResultFor = std::remove_cvref_t<std::invoke_result_t<Function&, const ElementOf<Range>&>>;

[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);

template <std::ranges::sized_range Range>
constexpr int Count(const Range& range) {
  return static_cast<int>(std::ranges::size(range));
}

template <std::ranges::sized_range Range>
constexpr bool HasIndex(const Range& range, long long index) {
  return index >= 0 && std::cmp_less(index, std::ranges::size(range));
}

/// The element at an index; throws `RangeError` outside the list.
template <std::ranges::random_access_range Range>
constexpr decltype(auto) At(Range&& range, long long index) {
  if (!HasIndex(range, index)) ThrowBadIndex(index, std::ranges::size(range));
  return std::ranges::begin(range)[index];
}

/// The index of the first element that passes the test, or -1.
template <std::ranges::input_range Range, class Test>
int FindIndex(const Range& range, Test test) {
  int index = 0;
  for (const auto& element : range) {
    if (std::invoke(test, element)) return index;
    ++index;
  }
  return -1;
}

/// The index of the first equal element, or -1.
template <std::ranges::input_range Range, class T>
int IndexOf(const Range& range, const T& value) {
  return FindIndex(range, [&](const auto& element) { return element == value; });
}

/// For a text within a text, see `ContainsText`.
template <std::ranges::input_range Range, class T>
bool Contains(const Range& range, const T& value) {
  return IndexOf(range, value) >= 0;
}

/// The first element that passes the test, or null. The pointer lasts until the list changes.
template <std::ranges::forward_range Range, class Test>
auto* FindIf(Range& range, Test test) {
  const auto found = std::ranges::find_if(range, test);
  return found == std::ranges::end(range) ? nullptr : std::addressof(*found);
}

/// A copy of the first element that passes the test, or a default one (null, 0).
template <std::ranges::forward_range Range, class Test>
ElementOf<Range> FirstOrDefault(const Range& range, Test test) {
  const auto* found = FindIf(range, test);
  return found ? *found : ElementOf<Range>{};
}

/// Takes out the first equal element; false when there is none.
template <class List, class T>
bool Remove(List& list, const T& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(std::next(list.begin(), index));
  return index >= 0;
}

template <class List>
void RemoveAt(List& list, int index) {
  if (!HasIndex(list, index)) ThrowBadIndex(index, list.size());
  list.erase(std::next(list.begin(), index));
}

/// The index may be the list's length.
template <class List>
void InsertAt(List& list, int index, ElementOf<List> value) {
  if (index < 0 || index > Count(list)) ThrowBadIndex(index, list.size());
  list.insert(std::next(list.begin(), index), std::move(value));
}

/// Appends the value unless an equal one is there; true when it did.
template <class List>
bool AddUnique(List& list, ElementOf<List> value) {
  if (Contains(list, value)) return false;
  list.push_back(std::move(value));
  return true;
}

template <std::ranges::input_range Range>
std::vector<ElementOf<Range>> ToVector(Range&& range) {
  std::vector<ElementOf<Range>> result;
  for (auto&& element : range) result.push_back(element);
  return result;
}

/// `more` may be the list itself.
template <class List, std::ranges::input_range Range>
void AddRange(List& list, const Range& more) {
  for (auto&& element : ToVector(more)) list.push_back(std::move(element));
}

template <std::ranges::input_range Range, class Test>
std::vector<ElementOf<Range>> Where(const Range& range, Test test) {
  std::vector<ElementOf<Range>> result;
  for (const auto& element : range) {
    if (std::invoke(test, element)) result.push_back(element);
  }
  return result;
}

template <std::ranges::input_range Range, class Function>
std::vector<ResultFor<Range, Function>> Select(const Range& range, Function function) {
  std::vector<ResultFor<Range, Function>> result;
  for (const auto& element : range) result.push_back(std::invoke(function, element));
  return result;
}

/// Stable. `order` answers "less" as a bool, or a number below, at or above 0. It need not be consistent: the
/// result is then some order of the same elements, and a failure inside it leaves the list as it was.
template <std::ranges::random_access_range Range, class Order = std::less<>>
void StableSort(Range& range, Order order = {}) {
  const auto elements = std::ranges::begin(range);
  const auto less = [&](int a, int b) {
    const auto answer = std::invoke(order, elements[a], elements[b]);
    if constexpr (std::same_as<decltype(answer), const bool>) {
      return answer;
    } else {
      return answer < 0;
    }
  };

  const int count = Count(range);
  std::vector<int> places(count), merged(count);
  for (int i = 0; i < count; ++i) places[i] = i;
  for (int width = 1; width < count; width *= 2) {
    for (int start = 0; start < count; start += 2 * width) {
      const auto middle = places.begin() + std::min(start + width, count);
      const auto end = places.begin() + std::min(start + 2 * width, count);
      std::merge(places.begin() + start, middle, middle, end, merged.begin() + start, less);
    }
    places.swap(merged);
  }

  std::vector<ElementOf<Range>> sorted;
  sorted.reserve(count);
  for (const int place : places) sorted.push_back(std::move(elements[place]));
  std::move(sorted.begin(), sorted.end(), elements);
}

/// Stable, by rising key. A tuple key sorts by several things.
template <std::ranges::random_access_range Range, class Key>
void SortBy(Range& range, Key key) {
  StableSort(range, [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

/// Stable, by falling key: equal elements keep their order.
template <std::ranges::random_access_range Range, class Key>
void SortByDescending(Range& range, Key key) {
  StableSort(range, [&](const auto& a, const auto& b) { return std::invoke(key, b) < std::invoke(key, a); });
}

template <std::ranges::input_range Range, class Key>
std::vector<ElementOf<Range>> OrderBy(const Range& range, Key key) {
  auto result = ToVector(range);
  SortBy(result, key);
  return result;
}

template <std::ranges::input_range Range, class Key>
std::vector<ElementOf<Range>> OrderByDescending(const Range& range, Key key) {
  auto result = ToVector(range);
  SortByDescending(result, key);
  return result;
}

/// Groups come in the order in which their keys first appear.
template <std::ranges::input_range Range, class Key>
auto GroupBy(const Range& range, Key key) {
  OrderedMap<ResultFor<Range, Key>, std::vector<ElementOf<Range>>> groups;
  for (const auto& element : range) groups.GetOrAdd(std::invoke(key, element)).push_back(element);
  return groups;
}

/// The first element for each key, in order.
template <std::ranges::input_range Range, class Key = std::identity>
std::vector<ElementOf<Range>> Distinct(const Range& range, Key key = {}) {
  OrderedSet<ResultFor<Range, Key>> seen;
  return Where(range, [&](const auto& element) { return seen.Add(std::invoke(key, element)); });
}

template <std::ranges::input_range Range, class Term = std::identity>
ResultFor<Range, Term> Sum(const Range& range, Term term = {}) {
  ResultFor<Range, Term> sum{};
  for (const auto& element : range) sum += std::invoke(term, element);
  return sum;
}

}  // namespace base
