#pragma once

#include <span>

#include "cutscene/Cutscene.h"
#include "engine/math/AnimationCurve.h"

/// The keys of several curves, taken together.
namespace cutscene::CurveKeyUtil {

using Curves = std::span<const AnimationCurve>;

/// 0 when there is none.
float GetNextKeyTime(float time, Curves curves);
/// 0 when there is none. From exactly 0 it wraps round to the last key.
float GetPreviousKeyTime(float time, Curves curves);
/// Give or take a millisecond.
bool IsKeyAt(float time, Curves curves);
bool HasAnyKeys(Curves curves);
void OffsetKeyValues(AnimationCurve& curve, float offset);

}  // namespace cutscene::CurveKeyUtil
