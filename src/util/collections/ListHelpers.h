#pragma once

#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Shared.h"
#include "base/Type.h"
#include "engine/math/Random.h"
#include "util/collections/EnumerableUtil.h"
#include "util/text/StringUtil.h"
#include "util/text/TextOf.h"

namespace util {

namespace CollectionText {
inline constexpr char EmptyText[] = "(empty)";
inline constexpr char CollectionOpenText[] = "(";
inline constexpr char CollectionCloseText[] = ")";
inline constexpr char ListOpenText[] = "[";
inline constexpr char ListCloseText[] = "]";
inline constexpr char InvalidListMessage[] = "There is no list to check an index against";
}  // namespace CollectionText

namespace detail {
void LogInvalidList();

/// A new element: a new object for a shared reference, else a default value.
template <class T>
T NewElement() {
  if constexpr (base::InstanceOf<T, base::Shared>) {
    return base::MakeShared<typename T::Element>();
  } else {
    return T();
  }
}

/// The same object for references, an equal value otherwise.
template <class T>
bool SameObject(const T& a, const T& b) {
  if constexpr (requires { a.Get(); }) {
    return a.Get() == b.Get();
  } else {
    return a == b;
  }
}

template <class Action>
void RequireAction(const Action& action, const char* what) {
  if constexpr (requires { static_cast<bool>(action); }) {
    if (!action) throw base::NullError(std::string("There is no ") + what);
  }
}
}  // namespace detail

/// The list and collection helpers that walk by index re-read the count at every step, so the function may
/// change the list; those that say so read it once.
namespace EnumerableUtil {

/// False for an empty predicate, also for an empty list.
template <class List>
bool AllMatch(const List& list, const std::function<bool(const base::ElementOf<List>&)>& test) {
  if (!test) return false;
  for (int i = 0; i < base::Count(list); ++i) {
    if (!test(list[i])) return false;
  }
  return true;
}

template <class List>
bool AnyMatch(const List& list, const std::function<bool(const base::ElementOf<List>&)>& test) {
  if (!test) return false;
  for (int i = 0; i < base::Count(list); ++i) {
    if (test(list[i])) return true;
  }
  return false;
}

/// A default element when none passes.
template <class List, class Test>
base::ElementOf<List> FindFirst(const List& list, const Test& test) {
  for (const auto& element : list) {
    ::util::detail::RequireAction(test, "test");
    if (std::invoke(test, element)) return element;
  }
  return {};
}

/// The first element whose own class is exactly `type`; a subclass does not match.
template <class List>
base::ElementOf<List> FindByExactClass(const List& list, const base::Type& type) {
  for (const auto& element : list) {
    if (!element) throw base::NullError("The list holds a null element");
    if (element->GetType() == type) return element;
  }
  return {};
}

/// A null list logs an error; a bad index is no error.
template <class List>
bool IsValidIndex(const List* list, int index) {
  if (!list) {
    ::util::detail::LogInvalidList();
    return false;
  }
  return base::HasIndex(*list, index);
}

/// Draws from the engine's generator; an empty list draws nothing and gives a default element.
template <class List>
base::ElementOf<List> RandomItem(const List& list) {
  if (list.empty()) return {};
  return list[engine::Random::Range(0, base::Count(list))];
}

/// Visits what the action appends too.
template <class List, class Action>
void ForEachInListLive(const List& list, const Action& action) {
  for (int i = 0; i < base::Count(list); ++i) {
    ::util::detail::RequireAction(action, "action");
    std::invoke(action, base::ElementOf<List>(list[i]));
  }
}

/// Throws `StateError`, and leaves the list, when the action changes it.
template <class List, class Action>
void ForEachThenClear(List& list, const Action& action) {
  const int count = base::Count(list);
  for (int i = 0; i < count; ++i) {
    ::util::detail::RequireAction(action, "action");
    std::invoke(action, base::ElementOf<List>(list[i]));
    if (base::Count(list) != count) throw base::StateError("The list changed while it was walked");
  }
  list.clear();
}

template <class Range>
std::vector<base::ElementOf<Range>> ShuffledCopy(const Range& sequence) {
  std::vector<base::ElementOf<Range>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
  Shuffle(copy);
  return copy;
}

/// Exactly `size` elements: cut, or filled with copies of `fill` after one reservation.
template <class List>
void Resize(List& list, int size, const base::ElementOf<List>& fill = {}) {
  if (size < 0) throw base::RangeError("A list cannot have a negative size");
  if (size < base::Count(list)) {
    list.erase(list.begin() + size, list.end());
  } else if (size > base::Count(list)) {
    if constexpr (requires { list.reserve(size); }) list.reserve(size);
    list.insert(list.end(), size - base::Count(list), fill);
  }
}

/// Appends default elements up to `count`; the final count.
template <class List>
int PadWithDefault(List& list, int count) {
  while (base::Count(list) < count) list.push_back({});
  return base::Count(list);
}

/// Appends new elements, each made apart, up to `count`; the final count.
template <class List>
int PadWithNew(List& list, int count) {
  while (base::Count(list) < count) list.push_back(::util::detail::NewElement<base::ElementOf<List>>());
  return base::Count(list);
}

/// These three pad with defaults to reach the index. A negative index throws `RangeError`.
template <class List>
void SetAt(List& list, int index, base::ElementOf<List> value) {
  if (index < 0) throw base::RangeError("A list has no negative index");
  PadWithDefault(list, index + 1);
  list[index] = std::move(value);
}
template <class List>
base::ElementOf<List> GetAt(List& list, int index) {
  if (index < 0) throw base::RangeError("A list has no negative index");
  PadWithDefault(list, index + 1);
  return list[index];
}
/// Writes a new element where the place is empty.
template <class List>
base::ElementOf<List> GetOrCreateAt(List& list, int index) {
  if (index < 0) throw base::RangeError("A list has no negative index");
  PadWithDefault(list, index + 1);
  if (!list[index]) list[index] = ::util::detail::NewElement<base::ElementOf<List>>();
  return list[index];
}

template <class Collection, class List>
bool ContainsAll(const Collection& collection, const List& list) {
  const int count = base::Count(list);
  for (int i = 0; i < count; ++i) {
    if (!base::Contains(collection, list[i])) return false;
  }
  return true;
}

template <class Collection, class List>
void AddAllMissing(Collection& collection, const List& list) {
  const int count = base::Count(list);
  for (int i = 0; i < count; ++i) {
    if (!base::Contains(collection, list[i])) AddItem(collection, list[i]);
  }
}

/// Equal counts, and each holds every element of the other, however often.
template <class A, class B>
bool SameElements(const A& a, const B& b) {
  return base::Count(a) == base::Count(b) && ContainsAll(a, b) && ContainsAll(b, a);
}

/// The same objects at the same places.
template <class A, class B>
bool SameSequence(const A& a, const B& b) {
  if (base::Count(a) != base::Count(b)) return false;
  for (int i = 0; i < base::Count(a); ++i) {
    if (!::util::detail::SameObject(a[i], b[i])) return false;
  }
  return true;
}

/// A copy of the sequence without the first equal element for each element of `list`.
template <class Range, class List>
std::vector<base::ElementOf<Range>> CopyWithout(const Range& sequence, const List& list) {
  std::vector<base::ElementOf<Range>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
  const int count = base::Count(list);
  for (int i = 0; i < count; ++i) base::Remove(copy, list[i]);
  return copy;
}

/// Like "(a, b)".
template <class Collection>
std::string FormatCollection(const Collection& collection) {
  using namespace CollectionText;
  if (base::Count(collection) < 1) return EmptyText;
  return StringUtil::Concat3(CollectionOpenText, JoinMapped(collection), CollectionCloseText);
}
template <class Collection>
std::string FormatCollection(const Collection* collection) {
  return collection ? FormatCollection(*collection) : CollectionText::NullText;
}

/// Like "[a, b]".
template <class List>
std::string FormatList(const List& list) {
  using namespace CollectionText;
  const int count = base::Count(list);
  if (count < 1) return EmptyText;
  std::string text = ListOpenText;
  for (int i = 0; i < count - 1; ++i) text += TextOf(list[i]) + ListSeparator;
  return text + TextOf(list[count - 1]) + ListCloseText;
}
template <class List>
std::string FormatList(const List* list) {
  return list ? FormatList(*list) : CollectionText::NullText;
}

/// Keeps the others in their order.
template <class Queue, class Test>
void RemoveFromQueue(Queue& queue, const Test& test) {
  const size_t count = queue.size();
  for (size_t i = 0; i < count; ++i) {
    ::util::detail::RequireAction(test, "test");
    auto head = std::move(queue.front());
    queue.pop_front();
    if (!std::invoke(test, head)) queue.push_back(std::move(head));
  }
}

}  // namespace EnumerableUtil
}  // namespace util
