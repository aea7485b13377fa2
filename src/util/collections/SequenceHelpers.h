#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Value.h"
#include "engine/math/Random.h"
#include "util/collections/ListHelpers.h"
#include "util/text/TextOf.h"

namespace util {

/// A sequence that does its work while it is walked. Each walk starts again from the source, and reads the
/// source as it goes, so what changes in the source before a step shows in that step.
template <class T>
class LazySequence {
 public:
  /// The next element, or nothing at the end.
  using Step = std::function<std::optional<T>()>;

  explicit LazySequence(std::function<Step()> startWalk) : startWalk(std::move(startWalk)) {}

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(std::shared_ptr<Step> step) : step(std::move(step)) { ++*this; }

    const T& operator*() const { return *current; }
    Iterator& operator++() {
      current = (*step)();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !current; }

   private:
    std::shared_ptr<Step> step;
    std::optional<T> current;
  };

  Iterator begin() const { return Iterator(std::make_shared<Step>(startWalk())); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::function<Step()> startWalk;
};

namespace detail {

/// Keeps a named list by reference, so that its later changes show, and a temporary one by value.
template <class Range>
auto HoldSource(Range&& range) {
  using Plain = std::remove_cvref_t<Range>;
  if constexpr (std::is_lvalue_reference_v<Range>) {
    return std::shared_ptr<const Plain>(std::shared_ptr<const Plain>(), &range);
  } else {
    return std::make_shared<const Plain>(std::move(range));
  }
}

/// A walk by index over a held list: the element at `place(i, count)` for i from 0, with the count read at
/// the first step.
template <class Source, class Place>
auto IndexedWalk(std::shared_ptr<const Source> source, Place place, bool failWhenEmpty) {
  using T = base::ElementOf<Source>;
  return [source, place, failWhenEmpty]() -> typename LazySequence<T>::Step {
    return [source, place, failWhenEmpty, index = 0, count = -1]() mutable -> std::optional<T> {
      if (count < 0) {
        count = base::Count(*source);
        if (count == 0 && failWhenEmpty) throw base::StateError("The sequence has no elements");
      }
      if (index >= count) return std::nullopt;
      return base::At(*source, place(index++, count));
    };
  };
}

}  // namespace detail

namespace EnumerableUtil {

template <class Collection>
bool IsEmpty(const Collection& collection) {
  return std::ranges::empty(collection);
}

/// Both bounds count as within.
template <class T>
bool IsWithin(const T& value, const T& lower, const T& upper) {
  return !(value < lower) && !(upper < value);
}
template <class T>
bool IsStrictlyBetween(const T& value, const T& lower, const T& upper) {
  return lower < value && value < upper;
}

template <class Range, class Action>
void ForEachWithIndex(const Range& sequence, const Action& action) {
  int index = 0;
  for (const auto& element : sequence) {
    ::util::detail::RequireAction(action, "action");
    std::invoke(action, element, index++);
  }
}

template <class Range, class Test, class Action>
void ForEachWhere(const Range& sequence, const Test& test, const Action& action) {
  for (const auto& element : sequence) {
    ::util::detail::RequireAction(test, "test");
    if (!std::invoke(test, element)) continue;
    ::util::detail::RequireAction(action, "action");
    std::invoke(action, element);
  }
}

/// -1 when none passes, also for an empty sequence without a test.
template <class Range, class Test>
int IndexWhere(const Range& sequence, const Test& test) {
  int index = 0;
  for (const auto& element : sequence) {
    ::util::detail::RequireAction(test, "test");
    if (std::invoke(test, element)) return index;
    ++index;
  }
  return -1;
}

/// The current choice stays while the comparer puts it below the next one, so ties go to the later element.
/// A default element for an empty sequence, and the comparer is not asked about a single one.
template <class Range, class Comparer>
base::ElementOf<Range> LeastByComparer(const Range& sequence, const Comparer& comparer) {
  auto at = std::ranges::begin(sequence);
  if (at == std::ranges::end(sequence)) return {};
  base::ElementOf<Range> choice = *at;
  for (++at; at != std::ranges::end(sequence); ++at) {
    ::util::detail::RequireAction(comparer, "comparer");
    if (!(std::invoke(comparer, choice, *at) < 0)) choice = *at;
  }
  return choice;
}

/// The shared references that are a `U`, as `U`.
template <class U, class Range>
auto FilterByClass(Range&& sequence) {
  return std::views::all(std::forward<Range>(sequence)) |
         std::views::transform([](const auto& element) { return element.template As<U>(); }) |
         std::views::filter([](const base::Shared<U>& element) { return bool(element); });
}

template <class Range>
auto AllButFirst(Range&& sequence) {
  return std::views::all(std::forward<Range>(sequence)) | std::views::drop(1);
}

/// Each element is handed out once the walk has seen the one after it.
template <class Range>
LazySequence<base::ElementOf<Range>> AllButLast(Range&& sequence) {
  using T = base::ElementOf<Range>;
  const auto source = ::util::detail::HoldSource(std::forward<Range>(sequence));
  return LazySequence<T>([source]() -> typename LazySequence<T>::Step {
    auto at = std::make_shared<decltype(std::ranges::begin(*source))>(std::ranges::begin(*source));
    return [source, at, held = std::optional<T>(), started = false]() mutable -> std::optional<T> {
      if (!started) {
        started = true;
        if (*at == std::ranges::end(*source)) return std::nullopt;
        held = **at;
        ++*at;
      }
      if (!held || *at == std::ranges::end(*source)) {
        held.reset();
        return std::nullopt;
      }
      T out = std::exchange(*held, **at);
      ++*at;
      return out;
    };
  });
}

/// The elements that are not that very object.
template <class Range, class Object>
auto AllExcept(Range&& sequence, Object excluded) {
  return std::views::all(std::forward<Range>(sequence)) | std::views::filter([excluded](const auto& element) {
           return !::util::detail::SameObject(element, excluded);
         });
}

template <class Range>
auto NonNull(Range&& sequence) {
  return std::views::all(std::forward<Range>(sequence)) |
         std::views::filter([](const auto& element) { return bool(element); });
}

/// By a comparison that answers below, at or above 0.
template <class Range, class Comparison>
std::vector<base::ElementOf<Range>> SortedCopy(const Range& sequence, const Comparison& comparison) {
  ::util::detail::RequireAction(comparison, "comparison");
  std::vector<base::ElementOf<Range>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
  std::ranges::sort(copy, [&](const auto& a, const auto& b) { return std::invoke(comparison, a, b) < 0; });
  return copy;
}

template <class Range>
std::unordered_set<base::ElementOf<Range>> ToSet(const Range& sequence) {
  return {std::ranges::begin(sequence), std::ranges::end(sequence)};
}

/// A default element for an empty sequence, without a draw.
template <class Range>
base::ElementOf<Range> RandomElement(const Range& sequence) {
  if (std::ranges::begin(sequence) == std::ranges::end(sequence)) return {};
  const int count = static_cast<int>(std::ranges::distance(sequence));
  return *std::ranges::next(std::ranges::begin(sequence), engine::Random::Range(0, count));
}

/// The elements from the second on, then the first. A named list is read live; any other source is copied at
/// the call.
template <class Range>
LazySequence<base::ElementOf<Range>> RotateLeft(Range&& sequence) {
  const auto source = ::util::detail::HoldSource(std::forward<Range>(sequence));
  return LazySequence<base::ElementOf<Range>>(
      ::util::detail::IndexedWalk(source, [](int index, int count) { return (index + 1) % count; }, false));
}

/// The last element, then the others in order. Throws `StateError` at the first step of an empty walk.
template <class Range>
LazySequence<base::ElementOf<Range>> RotateRight(Range&& sequence) {
  const auto source = ::util::detail::HoldSource(std::forward<Range>(sequence));
  return LazySequence<base::ElementOf<Range>>(::util::detail::IndexedWalk(
      source, [](int index, int count) { return (index + count - 1) % count; }, true));
}

/// The open text twice, a separator before every element, and the close text: "((, a, b)".
template <class Range>
std::string FoldText(const Range& sequence) {
  using namespace CollectionText;
  std::string folded = CollectionOpenText;
  for (const auto& element : sequence) folded += ListSeparator + TextOf(element);
  return CollectionOpenText + folded + CollectionCloseText;
}
template <class Range>
std::string FoldText(const Range* sequence) {
  return sequence ? FoldText(*sequence) : CollectionText::NullText;
}

/// The remaining values of a walk that is already under way, each as a `T`; a walk of the result goes on
/// from where the given one stands. Throws `CastError` for a value of another type.
template <class T>
LazySequence<T> AsTyped(std::shared_ptr<std::function<std::optional<base::Value>()>> walk) {
  return LazySequence<T>([walk]() -> typename LazySequence<T>::Step {
    return [walk]() -> std::optional<T> {
      if (!walk || !*walk) throw base::NullError("There is no walk to type");
      const std::optional<base::Value> next = (*walk)();
      if (!next) return std::nullopt;
      return next->template As<T>();
    };
  });
}

}  // namespace EnumerableUtil
}  // namespace util
