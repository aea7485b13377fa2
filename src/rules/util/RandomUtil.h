#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/Collections.h"
#include "base/SeededRandom.h"
#include "protocol/Proto.h"

namespace rules {

/// The one generator behind every random decision of the rules. A range never includes its upper bound.
class RandomUtil {
 public:
  explicit RandomUtil(uint64_t seed) : generator(seed) {}

  SeededRandom& Generator() { return generator; }

  bool Chance(double probability) { return probability >= NextDouble(); }
  double NextDouble() { return generator.NextDouble(); }
  int Range(int count) { return generator.Next(count); }
  uint8_t RangeByte(uint8_t min, uint8_t max) { return static_cast<uint8_t>(generator.Next(min, max)); }
  int RangeOrdered(int a, int b) { return generator.Next(std::min(a, b), std::max(a, b)); }

  /// Throws for an empty list.
  template <class List>
  ElementOf<List> PickOne(const List& list) {
    return At(list, Range(Count(list)));
  }

  /// Values from different places of the source; nothing when it has too few.
  std::optional<std::vector<int>> Sample(std::span<const int> source, int count);
  /// At most `count` values that are not yet taken, and then are; nothing when the source is empty.
  std::optional<std::vector<int>> SampleDistinct(std::span<const int> source, int count,
                                                 OrderedSet<int>& taken);

  /// One of the entries that are not excluded, by weight; null when there is none. Tables are tuned to this
  /// rule: the first entry wins one draw more than its weight, and the last one fewer.
  template <class List, class Weight, class Excluded>
  const ElementOf<List>* WeightedPick(const List& entries, Weight weight, Excluded excluded) {
    std::vector<const ElementOf<List>*> candidates;
    std::vector<int> weights;
    for (const auto& entry : entries) {
      if (excluded(entry)) continue;
      candidates.push_back(&entry);
      weights.push_back(std::invoke(weight, entry));
    }
    return candidates.empty() ? nullptr : candidates[PickIndex(weights)];
  }

  template <class List, class Weight>
  const ElementOf<List>* WeightedPick(const List& entries, Weight weight) {
    return WeightedPick(entries, weight, [](const auto&) { return false; });
  }

 private:
  size_t PickIndex(const std::vector<int>& weights);
  int TakeOne(std::vector<int>& values);

  SeededRandom generator;
};

}  // namespace rules
