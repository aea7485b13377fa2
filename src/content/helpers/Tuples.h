/*
 * Names tuples of two to four members and treats a tuple as a whole: calling with it, finding its
 * extremes, hashing and printing. The functions unpack the members with std::apply, and Max and
 * Min share one fold. Two small holders wrap a value and a list.
 */
#pragma once

#include <fmt/ranges.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

template <class A, class B>
using TuplePair = std::tuple<A, B>;
template <class A, class B, class C>
using TupleTriple = std::tuple<A, B, C>;
template <class A, class B, class C, class D>
using TupleQuad = std::tuple<A, B, C, D>;

namespace TupleMath {

/// Calls the function with the tuple's members, followed by `extra`.
template <class Function, class Tuple, class... Extra>
decltype(auto) Apply(Function&& function, const Tuple& tuple, Extra&&... extra) {
  // The members are copied into the joined tuple, the extras only referred to. A tuple (1, 2) with
  // the extra 3 calls function(1, 2, 3).
  return std::apply(function, std::tuple_cat(tuple, std::forward_as_tuple(std::forward<Extra>(extra)...)));
}

/// The member that `beats` the others in turn; a tie goes to the later one.
template <class Beats, class T, class... Rest>
T KnockOut(const std::tuple<T, Rest...>& tuple, Beats beats) {
  // For Max, (2, 5, 3) goes from 2 to 5 and stays there. The winner takes the first member's type,
  // so (1, 2.5) gives 2.
  const auto play = [&](T best, const Rest&... rest) {
    ((best = beats(best, rest) ? best : rest), ...);
    return best;
  };
  return std::apply(play, tuple);
}

template <class Tuple>
auto Max(const Tuple& tuple) {
  return KnockOut(tuple, std::greater());
}

template <class Tuple>
auto Min(const Tuple& tuple) {
  return KnockOut(tuple, std::less());
}

template <class... Members>
int Hash(const std::tuple<Members...>& tuple) {
  // Unsigned, so that overflow wraps. Order counts: where std::hash returns small integers
  // unchanged, (1, 2) gives (17 * 23 + 1) * 23 + 2 = 9018, but (2, 1) gives 9040. Since std::hash
  // differs between libraries, the result should not be stored.
  uint32_t hash = 17;
  std::apply(
      [&](const Members&... m) {
        ((hash = hash * 23 + static_cast<uint32_t>(std::hash<Members>()(m))), ...);
      },
      tuple);
  return static_cast<int>(hash);
}

/// As "(1, 2)".
template <class... Members>
std::string ToString(const std::tuple<Members...>& tuple) {
  return fmt::format("({})", fmt::join(tuple, ", "));
}

template <class T>
bool IsNull(const T& value) {
  return value == nullptr;
}

}  // namespace TupleMath

template <class T>
struct ValueHolder {
  // The braces make a plain number start at 0.
  T value{};
};

/// Keeps a copy of a collection.
template <class T>
class ListHolder {
 public:
  template <class Collection>
  explicit ListHolder(const Collection& collection) : items(collection.begin(), collection.end()) {}

  // Refers into the holder, so it is valid only while the holder lives.
  const std::vector<T>& Items() const { return items; }

 private:
  std::vector<T> items;
};

}  // namespace game
