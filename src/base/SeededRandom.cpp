/*
 * Makes ints, doubles and bytes from one 64-bit state that NextBits moves on. A result therefore
 * depends on the seed and on how many draws came before it, whatever their kind.
 */
#include "base/SeededRandom.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Errors.h"
#include "base/Numbers.h"

namespace base {

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated draws.
std::uint64_t SeededRandom::NextBits() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int SeededRandom::Next() { return Next(0, kIntMax); }

int SeededRandom::Next(int min, int max) {
  if (min > max) throw ArgumentError(fmt::format("Cannot draw a number from {} up to {}", min, max));
  // Drawn before the span is looked at, so an empty range also moves the sequence on.
  const std::uint64_t bits = NextBits();
  // In 64 bits, since the full int range spans 4294967295, too much for an int.
  const std::uint64_t span = std::int64_t{max} - min;
  return span == 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never rounds up to
// 1.
double SeededRandom::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

Bytes SeededRandom::NextBytes(int count) {
  Bytes bytes;
  bytes.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(NextBits());
  return bytes;
}

}  // namespace base
