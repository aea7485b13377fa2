/*
 * Searches, changes and reorders vectors, mostly by handing the work to the base and enumerable
 * helpers. The copying forms take their array by value, change that parameter through the in-place
 * form and return it. The moves ask their own `Can` test first, so a move that is not possible
 * leaves the array alone.
 */
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "util/collections/EnumerableUtil.h"

/// Arrays as values: an operation gives a changed copy unless it takes the array by reference.
namespace util::ArrayUtil {

template <class T>
using Array = std::vector<T>;
/// Keeps a value from deciding the array's type.
template <class T>
using Item = std::type_identity_t<T>;

using base::FindIndex;
using EnumerableUtil::Shuffle;

template <class T, class Test>
int Count(const Array<T>& array, Test test) {
  return EnumerableUtil::CountMatching(array, test);
}

// An empty array passes, since no element fails the test.
template <class T, class Test>
bool All(const Array<T>& array, Test test) {
  return std::ranges::all_of(array, test);
}

/// These two give a default element when there is none.
template <class T>
T First(const Array<T>& array) {
  return EnumerableUtil::FirstOrNull(array);
}

// With numbers, a found 0 looks the same as no match; `FindIndex` tells the two apart.
template <class T, class Test>
T Find(const Array<T>& array, Test test) {
  return base::FirstOrDefault(array, test);
}

template <class T>
int IndexOfEqual(const Array<T>& array, const Item<T>& value) {
  return base::IndexOf(array, value);
}

template <class T>
bool IsValidIndex(const Array<T>& array, int index) {
  return base::HasIndex(array, index);
}

template <class T>
T RandomElement(const Array<T>& array) {
  // An empty array has no index to draw, so it must be refused before the subscript.
  if (array.empty()) throw base::ArgumentError("Cannot draw from an empty array");
  return array[engine::Random::Range(0, base::Count(array))];
}

template <class T>
Array<T> ShuffledCopy(Array<T> array) {
  Shuffle(array);
  return array;
}

template <class T>
void AppendInPlace(Array<T>& array, Item<T> value) {
  array.push_back(std::move(value));
}

template <class T>
Array<T> Append(Array<T> array, Item<T> value) {
  AppendInPlace(array, std::move(value));
  return array;
}

template <class T>
void RemoveAtInPlace(Array<T>& array, int index) {
  base::RemoveAt(array, index);
}

// Ignoring the result would lose the removal, since the caller's own array keeps the element.
template <class T>
[[nodiscard]] Array<T> RemoveAt(Array<T> array, int index) {
  RemoveAtInPlace(array, index);
  return array;
}

template <class T>
void RemoveInPlace(Array<T>& array, const Item<T>& value) {
  base::Remove(array, value);
}

template <class T>
[[nodiscard]] Array<T> Remove(Array<T> array, const Item<T>& value) {
  RemoveInPlace(array, value);
  return array;
}

// An index above 0 rules out both the first element and a value that is absent.
template <class T>
bool CanMoveEarlier(const Array<T>& array, const Item<T>& value) {
  return base::IndexOf(array, value) > 0;
}

template <class T>
bool CanMoveLater(const Array<T>& array, const Item<T>& value) {
  const int index = base::IndexOf(array, value);
  // Both checks are needed: an absent value at -1 would give index 0 for the second, which is
  // valid in a non-empty array. In [a, b, c], b passes because index 2 exists, and c fails because
  // 3 does not.
  return index >= 0 && base::HasIndex(array, index + 1);
}

// Moving b in [a, b, c] gives [b, a, c]. The test keeps `index - 1` from falling below 0.
template <class T>
void MoveEarlier(Array<T>& array, const Item<T>& value) {
  if (!CanMoveEarlier(array, value)) return;
  const int index = base::IndexOf(array, value);
  std::swap(array[index - 1], array[index]);
}

template <class T>
void MoveLater(Array<T>& array, const Item<T>& value) {
  if (!CanMoveLater(array, value)) return;
  const int index = base::IndexOf(array, value);
  std::swap(array[index], array[index + 1]);
}

/// Keeps the length.
template <class T>
void Clear(Array<T>& array) {
  std::ranges::fill(array, T());
}

/// Like "[a, b, c]".
template <class T>
std::string ToText(const Array<T>& array) {
  return "[" + EnumerableUtil::JoinMapped(array) + "]";
}

}  // namespace util::ArrayUtil
