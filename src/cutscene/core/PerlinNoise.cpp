#include "cutscene/core/PerlinNoise.h"

#include <array>
#include <cmath>

namespace cutscene::PerlinNoise {
namespace {

constexpr int kCellCount = 256;

/// A fixed shuffle of the cells, with the first repeated at the end so that a neighbour needs no wrapping.
constexpr std::array<int, kCellCount + 1> kPermutation = [] {
  std::array<int, kCellCount + 1> cells{};
  uint32_t random = 1207;
  for (int cell = 0; cell < kCellCount; ++cell) {
    random = random * 1664525 + 1013904223;
    const uint32_t other = (random >> 16) % (cell + 1);
    cells[cell] = cells[other];
    cells[other] = cell;
  }
  cells.back() = cells.front();
  return cells;
}();

/// One coordinate on the lattice.
struct Axis {
  explicit Axis(float value)
      : cell(FloorToInt(value) & (kCellCount - 1)),
        fraction(value - std::floor(value)),
        fade(Fade(fraction)) {}

  /// This axis's cell, scrambled by an index that the axes before it have led to.
  int After(int index) const { return (kPermutation[index] + cell) & (kCellCount - 1); }

  /// Blends what `corner` gives at the two ends of the cell, for an index and the offset from that end.
  float Blend(int index, auto corner) const {
    return Lerp(fade, corner(index, fraction), corner(index + 1, fraction - 1));
  }

  int cell;
  float fraction;
  float fade;
};

template <class Point>
float SumOctaves(Point point, int octaves) {
  float sum = 0;
  float weight = 0.5f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * Noise(point);
    point = point * 2;
    weight /= 2;
  }
  return sum;
}

}  // namespace

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Lerp(float t, float a, float b) { return a + t * (b - a); }

float Grad(int hash, float x) { return hash & 1 ? -x : x; }
float Grad(int hash, float x, float y) { return Grad(hash, x) + (hash & 2 ? -y : y); }

float Grad(int hash, float x, float y, float z) {
  const int edge = hash & 15;
  return Grad(edge, edge < 8 ? x : y, edge < 4 ? y : edge == 12 || edge == 14 ? x : z);
}

float Noise(float x) {
  const Axis across(x);
  return 2 * across.Blend(across.cell, [](int i, float dx) { return Grad(kPermutation[i], dx); });
}

float Noise(float x, float y) {
  const Axis across(x), up(y);
  return across.Blend(across.cell, [&](int i, float dx) {
    return up.Blend(up.After(i), [&](int j, float dy) { return Grad(kPermutation[j], dx, dy); });
  });
}

float Noise(float x, float y, float z) {
  const Axis across(x), up(y), deep(z);
  return across.Blend(across.cell, [&](int i, float dx) {
    return up.Blend(up.After(i), [&](int j, float dy) {
      return deep.Blend(deep.After(j), [&](int k, float dz) { return Grad(kPermutation[k], dx, dy, dz); });
    });
  });
}

float Fbm(float x, int octaves) { return SumOctaves(x, octaves); }
float Fbm(Vector2 point, int octaves) { return SumOctaves(point, octaves); }
float Fbm(Vector3 point, int octaves) { return SumOctaves(point, octaves); }

}  // namespace cutscene::PerlinNoise
