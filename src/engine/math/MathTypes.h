/*
 * Gathers the math value types and declares the call that registers them.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"

namespace engine {

void RegisterMathTypes();

}  // namespace engine
