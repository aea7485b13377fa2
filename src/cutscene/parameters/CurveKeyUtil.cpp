/*
 * Searches and shifts the keys of several curves as if they lay on one time line, by merging their
 * times into a sorted set without duplicates.
 */
#include "cutscene/parameters/CurveKeyUtil.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace cutscene::CurveKeyUtil {
namespace {

constexpr float kKeyTolerance = 0.001f;

std::set<float> KeyTimes(Curves curves) {
  std::set<float> times;
  for (const AnimationCurve& curve : curves) {
    for (const Keyframe& key : curve.keys) times.insert(key.time);
  }
  return times;
}

}  // namespace

float GetNextKeyTime(float time, Curves curves) {
  const std::set<float> times = KeyTimes(curves);
  // Strictly later, so a key exactly at this time is passed over.
  const auto next = times.upper_bound(time);
  return next == times.end() ? 0 : *next;
}

float GetPreviousKeyTime(float time, Curves curves) {
  const std::set<float> times = KeyTimes(curves);
  // Time 0 wraps to the last key: with keys at 1 and 4, time 0 gives 4, time 4 gives 1 and time 1
  // gives 0. Without keys the answer is 0.
  const auto notBefore = time == 0 ? times.end() : times.lower_bound(time);
  return notBefore == times.begin() ? 0 : *std::prev(notBefore);
}

bool IsKeyAt(float time, Curves curves) {
  return time >= 0 && std::ranges::any_of(KeyTimes(curves),
                                          [&](float key) { return std::abs(key - time) < kKeyTolerance; });
}

bool HasAnyKeys(Curves curves) {
  return std::ranges::any_of(curves, [](const AnimationCurve& curve) { return !curve.keys.empty(); });
}

void OffsetKeyValues(AnimationCurve& curve, float offset) {
  for (Keyframe& key : curve.keys) key.value += offset;
}

}  // namespace cutscene::CurveKeyUtil
