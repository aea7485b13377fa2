/*
 * Draws samples from a copy of the source, removing each drawn place through TakeOne so that it
 * cannot come twice, and turns weights into an index for WeightedPick.
 */
#include "rules/util/RandomUtil.h"

namespace rules {

std::optional<std::vector<int>> RandomUtil::Sample(std::span<const int> source, int count) {
  if (Count(source) < count) return std::nullopt;
  std::vector<int> rest = ToVector(source);
  std::vector<int> sample;
  while (Count(sample) < count) sample.push_back(TakeOne(rest));
  return sample;
}

std::optional<std::vector<int>> RandomUtil::SampleDistinct(std::span<const int> source, int count,
                                                           OrderedSet<int>& taken) {
  if (source.empty()) return std::nullopt;
  std::vector<int> rest = ToVector(source);
  std::vector<int> sample;
  while (!rest.empty() && Count(sample) < count) {
    const int value = TakeOne(rest);
    // A value already taken still leaves `rest`, so the loop ends, perhaps with fewer than
    // `count`.
    if (taken.Add(value)) sample.push_back(value);
  }
  return sample;
}

size_t RandomUtil::PickIndex(const std::vector<int>& weights) {
  // With weights 2 and 3 the draw is 0 to 4: 0, 1 and 2 give the first entry, 3 and 4 the last.
  int left = Range(std::max(0, Sum(weights)));
  for (size_t index = 0; index + 1 < weights.size(); ++index) {
    left -= weights[index];
    if (left <= 0) return index;
  }
  return weights.size() - 1;
}

int RandomUtil::TakeOne(std::vector<int>& values) {
  const int index = Range(Count(values));
  const int value = values[index];
  RemoveAt(values, index);
  return value;
}

}  // namespace rules
