/*
 * Implements scalar easing, wrapping and damping. The angle functions reduce to the plain ones by
 * way of DeltaAngle, which itself rests on Repeat.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Spring.h"

namespace engine::Mathf {

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
  // Lands exactly on the target once it is within reach, so repeated steps cannot swing around it.
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
  // The second bound keeps the tolerance above zero when both values are 0.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8);
}

float Repeat(float value, float length) {
  // Rounding down handles negatives: -30 in a length of 360 gives 330. The clamp catches rounding
  // errors at the ends.
  return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference of -340 wraps to 20.
  const float delta = Repeat(target - current, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  const Spring spring(smoothTime, deltaTime);
  // Limiting the distance to the target limits the speed.
  const float offset = Clamp(current - target, -spring.Reach(maxSpeed), spring.Reach(maxSpeed));
  const float next = current - offset + spring.Step(offset, velocity);
  // A positive product means the step went past the target; it then stops there with no velocity.
  if ((target - current) * (next - target) <= 0) return next;
  velocity = 0;
  return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                    deltaTime);
}

}  // namespace engine::Mathf
