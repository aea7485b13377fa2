/*
 * Works out an eased number from the real-time clock at each read, using the end points and times
 * that StartTo stored.
 */
#include "util/routines/RealtimeValue.h"

#include "engine/scene/Time.h"

namespace util {
namespace {

double Now() { return engine::Time::RealtimeSinceStartup(); }

float Eased(RealtimeEasing easing, float t) {
  switch (easing) {
    case RealtimeEasing::QuarticIn: return t * t * t * t;
    // The in curve mirrored: t = 0.5 gives 1 - 0.0625 = 0.9375.
    case RealtimeEasing::QuarticOut: return 1 - Eased(RealtimeEasing::QuarticIn, 1 - t);
    case RealtimeEasing::SmoothStep: return t * t * (3 - 2 * t);
    default: return t;
  }
}

}  // namespace

float RealtimeValue::GetValue() const {
  // This also keeps a move of zero duration from dividing by zero.
  if (!IsMoving()) return toValue;
  const auto t = static_cast<float>((Now() - startTime) / (endTime - startTime));
  return fromValue + (toValue - fromValue) * Eased(easing, t);
}

double RealtimeValue::StartTo(float target, float duration) {
  // Read first, because the next lines overwrite the move it depends on.
  fromValue = GetValue();
  toValue = target;
  startTime = Now();
  endTime = startTime + duration;
  return endTime;
}

bool RealtimeValue::IsMoving() const { return endTime > Now(); }

}  // namespace util
