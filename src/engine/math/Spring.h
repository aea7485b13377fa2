#pragma once

#include <algorithm>

namespace engine {

/// The arithmetic that the scalar and vector forms of `SmoothDamp` share.
class Spring {
 public:
  Spring(float smoothTime, float deltaTime)
      : smoothTime(std::max(smoothTime, 0.0001f)), deltaTime(deltaTime) {}

  /// The furthest from its goal that the spring may be taken to be, if it is to keep to `maxSpeed`.
  float Reach(float maxSpeed) const { return maxSpeed * smoothTime; }

  /// Returns what remains of `offset` from the goal after the step.
  template <class T>
  T Step(T offset, T& velocity) const {
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).
    const T push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return (offset + push) * decay;
  }

 private:
  float smoothTime;
  float deltaTime;
};

}  // namespace engine
