#pragma once

#include <cstdint>

#include "base/Text.h"

namespace base {

/// A generator whose draws follow from its seed alone, on every machine and compiler. Not for secrets.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) : state(seed) {}

  std::uint64_t NextBits();
  /// From 0 up to, but without, the largest int.
  int Next();
  /// From 0 up to, but without, `max`; 0 when `max` is 0.
  int Next(int max) { return Next(0, max); }
  /// From `min` up to, but without, `max`; `min` when they are equal. Throws `ArgumentError` when they cross.
  int Next(int min, int max);
  /// In [0, 1).
  double NextDouble();
  Bytes NextBytes(int count);

 private:
  std::uint64_t state;
};

}  // namespace base
