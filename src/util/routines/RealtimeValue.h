#pragma once

#include <cstdint>

#include "base/Stopwatch.h"

namespace util {

enum class RealtimeEasing { Linear, QuarticIn, QuarticOut, SmoothStep };

/// A number that moves to a target in unscaled time, and is worked out when it is read.
class RealtimeValue {
 public:
  explicit RealtimeValue(float value = 0, RealtimeEasing easing = RealtimeEasing::Linear)
      : easing(easing), fromValue(value), toValue(value) {}

  float GetValue() const;
  /// Jumps there.
  void SetValue(float value) { *this = RealtimeValue(value, easing); }
  /// Moves on from the present value; returns the time at which it will arrive.
  double StartTo(float target, float duration);
  void Stop() { SetValue(GetValue()); }

  bool IsMoving() const;
  /// -1 when the latest move leads down, else 1.
  float Direction() const { return toValue >= fromValue ? 1 : -1; }

 private:
  RealtimeEasing easing;
  double startTime = 0;
  float fromValue;
  double endTime = 0;
  float toValue;
};

namespace StopwatchMillis {

inline float Since(const base::Stopwatch& stopwatch, std::int64_t startTicks) {
  return static_cast<float>(stopwatch.ElapsedTicks() - startTicks) / (base::Stopwatch::kFrequency / 1000);
}

}  // namespace StopwatchMillis
}  // namespace util
