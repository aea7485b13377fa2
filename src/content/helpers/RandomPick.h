#pragma once

#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "core/Game.h"
#include "engine/math/Random.h"

/// Draws from the engine's generator. A pick from nothing throws `RangeError`.
namespace game::RandomPick {

inline bool Chance(int chance, int outOf) { return Random::Range(0, outOf) < chance; }
inline bool CoinFlip() { return Chance(1, 2); }

template <class Items>
auto PickOne(const Items& items) {
  return At(items, Random::Range(0, Count(items)));
}

/// Each item by its weight's share of the total; the first when all weights are 0.
template <class Items>
auto PickWeighted(const Items& items, std::span<const int> weights) {
  if (Count(weights) < Count(items)) throw RangeError("Every item needs a weight");
  int roll = Random::Range(0, std::accumulate(weights.begin(), weights.begin() + Count(items), 0));
  for (int i = 0; i < Count(items); ++i) {
    if (roll < At(weights, i)) return At(items, i);
    roll -= At(weights, i);
  }
  return At(items, 0);
}

/// Leaves `items` empty.
template <class T>
std::vector<T> DrainShuffled(std::vector<T>& items) {
  std::vector<T> shuffled;
  while (!items.empty()) {
    const auto drawn = items.begin() + Random::Range(0, Count(items));
    shuffled.push_back(std::move(*drawn));
    items.erase(drawn);
  }
  return shuffled;
}

template <class T>
std::vector<T> ShuffledCopy(std::vector<T> items) {
  return DrainShuffled(items);
}

/// Seeds the generator from the clock.
void Reseed();

}  // namespace game::RandomPick
