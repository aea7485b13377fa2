#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

/// The running world's generator, which starts from the world's seed.
namespace engine::Random {

void InitState(uint64_t seed);

/// From `min` up to, but without, `max`; `min` when they are equal. Crossed bounds count down from `min`.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

}  // namespace engine::Random
