#pragma once

#include <vector>

#include "base/Ref.h"

namespace engine {

/// A point of a curve, with the slopes at which the curve arrives and leaves. An infinite slope makes a step.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

/// What a curve does outside its keys. All but `Loop` and `PingPong` hold the end value.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// A cubic curve through keys that are in order of time.
struct AnimationCurve {
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
  /// The same value, for a caller that samples the curve again and again near the same time: `segment`
  /// holds the index of the key after the time last asked for, where the search starts, and is left at the
  /// one after `time`.
  float Evaluate(float time, int& segment) const;

  int Length() const { return static_cast<int>(keys.size()); }
  /// Returns the key's index, or -1 when there already is a key at that time.
  int AddKey(const Keyframe& key);
  /// Adds a key that the curve runs through smoothly.
  int AddKey(float time, float value);
  void RemoveKey(int index);
  /// Replaces a key and returns its new index. It keeps its old time if another key has the new one.
  int MoveKey(int index, Keyframe key);
  /// Gives a key one slope, taken from its neighbours: the left one at `weight` -1, the right one at 1.
  void SmoothTangents(int index, float weight);

  bool operator==(const AnimationCurve&) const = default;
};

void Describe(base::TypeBuilder<Keyframe>& type);
void Describe(base::TypeBuilder<WrapMode>& type);
void Describe(base::TypeBuilder<AnimationCurve>& type);

}  // namespace engine
