/*
 * Samples a piecewise cubic curve and edits its keys. Both forms of Evaluate bring the time into
 * the range of the keys, find the first key later than it and blend from the key before with
 * Hermite. That search and the division by a segment's length need keys sorted by distinct times,
 * which AddKey keeps up; code that writes to the key vector directly must do the same.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
  return (to.value - from.value) / (to.time - from.time);
}

// With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong. Every other mode
// clamps.
float Wrap(float time, float start, float end, WrapMode mode) {
  if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, end - start);
  if (mode == WrapMode::PingPong) return start + Mathf::PingPong(time - start, end - start);
  return Mathf::Clamp(time, start, end);
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  // An infinite slope on either side of the segment holds the earlier value until the next key.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // SmoothStep is the cubic with flat ends; the second term adds the slopes and vanishes at both
  // keys. From 0 to 1 over one second with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25,
  // a straight line.
  return Mathf::SmoothStep(from.value, to.value, t) +
         span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  AnimationCurve curve;
  curve.AddKey(startTime, startValue);
  // Adding the second key smooths both, so each gets the slope of the line between them.
  curve.AddKey(endTime, endValue);
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  AnimationCurve curve;
  // The braces choose the Keyframe overload, which leaves both slopes at 0 and so eases at each
  // end.
  curve.AddKey({startTime, startValue});
  curve.AddKey({endTime, endValue});
  return curve;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  const float end = keys.back().time;
  // A curve of one key has no length to wrap by.
  if (start == end) return keys.front().value;
  // The end itself is not wrapped, so a looping curve still gives its last value there.
  if (time < start || time > end) time = Wrap(time, start, end, time < start ? preWrapMode : postWrapMode);
  // A time right on a key starts the segment after it, so a step takes its new value at the key.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  return next == keys.end() ? keys.back().value : Hermite(next[-1], *next, time);
}

float AnimationCurve::Evaluate(float time, int& segment) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  const float end = keys.back().time;
  if (start == end) return keys.front().value;
  if (time < start || time > end) time = Wrap(time, start, end, time < start ? preWrapMode : postWrapMode);
  const int count = Length();
  // The first key later than the time, as the search in `Evaluate` finds it: most often the one found last
  // time, or the one after it.
  const auto follows = [&](int next) {
    return (next == count || time < keys[next].time) && (next == 0 || !(time < keys[next - 1].time));
  };
  // The caller's index may be stale after keys were removed, so it is brought into range before
  // use. Curves that returned above leave it untouched.
  int next = std::clamp(segment, 0, count);
  if (!follows(next)) {
    next = next < count && follows(next + 1)
               ? next + 1
               : static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin());
  }
  segment = next;
  if (next == 0) return keys.front().value;
  return next == count ? keys.back().value : Hermite(keys[next - 1], keys[next], time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
  if (place != keys.end() && place->time == key.time) return -1;
  // Taken before the insertion, which can invalidate the iterator.
  const auto index = static_cast<int>(place - keys.begin());
  keys.insert(place, key);
  return index;
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey({time, value});
  if (index < 0) return index;
  // The neighbours' slopes depend on the new key too, so they are overwritten as well, even if
  // they were set by hand.
  for (int i = std::max(index - 1, 0); i <= std::min(index + 1, Length() - 1); ++i) SmoothTangents(i, 0);
  return index;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) throw base::RangeError("The curve has no such key");
  keys.erase(keys.begin() + index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  // Throws for a bad index before anything changes.
  const float oldTime = keys.at(index).time;
  RemoveKey(index);
  if (const int moved = AddKey(key); moved >= 0) return moved;
  // The old time was freed by the removal, so this second attempt finds no key there.
  key.time = oldTime;
  return AddKey(key);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  Keyframe& key = keys.at(index);
  if (Length() < 2) return;
  // An end key has one neighbour and uses that slope for both sides. Otherwise slopes of 1 and 3
  // at weight 0 give 2.
  const float left = index > 0 ? Slope(keys[index - 1], key) : Slope(key, keys[index + 1]);
  const float right = index + 1 < Length() ? Slope(key, keys[index + 1]) : left;
  key.inTangent = key.outTangent = Mathf::Lerp(left, right, (weight + 1) / 2);
}

}  // namespace engine
