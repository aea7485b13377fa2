/*
 * Draws random numbers from one generator held in the running world's state and first seeded from
 * its settings. The float and vector functions all reach it through Value, so each draw moves the
 * same sequence on.
 */
#include "engine/math/Random.h"

#include "base/SeededRandom.h"
#include "engine/scene/World.h"

namespace engine::Random {
namespace {

struct RandomState {
  base::SeededRandom generator{World::Current().Settings().seed};
};

base::SeededRandom& Generator() { return WorldState<RandomState>().generator; }

float Signed() { return Range(-1.f, 1.f); }

}  // namespace

void InitState(uint64_t seed) { Generator() = base::SeededRandom(seed); }

int Range(int min, int max) {
  // Range(5, 2) draws 2 to 4 and adds 1, which gives 3 to 5.
  return min <= max ? Generator().Next(min, max) : Generator().Next(max, min) + 1;
}

float Range(float min, float max) { return Mathf::LerpUnclamped(min, max, Value()); }

float Value() {
  // Each of the 2^24 + 1 steps from 0 to 1 fits a float exactly.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Generator().Next(kSteps + 1)) / kSteps;
}

Vector2 InsideUnitCircle() {
  // Points outside the circle are drawn again, not scaled in, which keeps the spread even.
  for (;;) {
    if (const Vector2 point{Signed(), Signed()}; point.SqrMagnitude() <= 1) return point;
  }
}

Vector3 InsideUnitSphere() {
  for (;;) {
    if (const Vector3 point{Signed(), Signed(), Signed()}; point.SqrMagnitude() <= 1) return point;
  }
}

}  // namespace engine::Random
