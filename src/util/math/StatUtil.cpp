/*
 * Draws normally distributed numbers and computes small statistics over float arrays.
 * GaussianRandom carries state from one draw to the next, while the free functions take their
 * numbers from a generator in world state, so each draw moves the sequence on for the other
 * callers too. CircularMeanTurn rests on GaussianWeightedMean, which it runs once over sines and
 * once over cosines.
 */
#include "util/math/StatUtil.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "base/Errors.h"
#include "engine/scene/World.h"

namespace util {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kTwoPiFloat = 6.2831855f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kSmallestDirection = 0.00001f;

struct SharedGenerator {
  base::SeededRandom random;
};

}  // namespace

// A given source is borrowed, so it must outlive this object.
GaussianRandom::GaussianRandom(base::SeededRandom* source) : random(source ? source : &ownRandom) {}

double GaussianRandom::Next(double mean, double deviation) {
  if (deviation <= 0) throw base::ArgumentError("A Gaussian's deviation must be above 0");
  if (hasSpare) {
    hasSpare = false;
    return spare * deviation + mean;
  }
  double u, v, s;
  // Points outside the unit circle are drawn again, and so is the exact centre, where the
  // logarithm and the division below would fail.
  do {
    u = 2 * random->NextDouble() - 1;
    v = 2 * random->NextDouble() - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  const double k = std::sqrt(-2 * std::log(s) / s);
  // Kept without mean or deviation, so that the next call can apply its own.
  spare = v * k;
  hasSpare = true;
  return u * k * deviation + mean;
}

namespace StatUtil {

base::SeededRandom& SharedRandom() { return engine::WorldState<SharedGenerator>().random; }

float Gaussian(float mean, float deviation) {
  if (mean == 0 && deviation == 0) return 0;
  base::SeededRandom& random = SharedRandom();
  // Taking the logarithm of 1 - u1 keeps it finite for a draw of 0, which gives z = 0.
  const double u1 = random.NextDouble();
  const double u2 = 1 - random.NextDouble();
  const double z = std::sqrt(-2 * std::log(1 - u1)) * std::cos(kTwoPi * u2);
  return static_cast<float>(z * deviation + mean);
}

// Uses two numbers of the shared sequence for each component, x first, so another order would
// change what a seed gives.
engine::Vector3 GaussianVector3(float mean, float deviation) {
  const float x = Gaussian(mean, deviation);
  const float y = Gaussian(mean, deviation);
  const float z = Gaussian(mean, deviation);
  return {x, y, z};
}

float GaussianDensity(float sigma, float x) {
  return std::exp(-(x * x) / (2 * sigma * sigma)) / (sigma * std::sqrt(kTwoPiFloat));
}

// For a very negative x the exponential overflows to infinity and the result is 0, as it should be
// in the limit.
float Sigmoid(float x) { return 1 / (std::exp(-x) + 1); }

float Tanh(float x) { return std::tanh(x); }

// Less the largest first, which changes no share, so that large elements do not overflow.
void Softmax(std::span<float> values) {
  if (values.empty()) return;
  const float largest = *std::max_element(values.begin(), values.end());
  float sum = 0;
  // {1000, 1001} becomes e^-1 and 1, so the shares are about 0.269 and 0.731. The largest element
  // adds 1, so the sum cannot be 0.
  for (float& value : values) sum += value = std::exp(value - largest);
  for (float& value : values) value /= sum;
}

// Signs are lost: {-1, 3} becomes {0.25, 0.75}.
void NormalizeAbs(std::span<float> values) {
  float sum = 0;
  for (const float value : values) sum += std::abs(value);
  if (sum == 0) return;
  for (float& value : values) value = std::abs(value) / sum;
}

float GaussianWeightedMean(std::span<const float> values) {
  const std::size_t n = values.size();
  if (n == 0) return 0;
  // One element would have a width of 0 and so a weight of 0 / 0.
  if (n == 1) return values[0];
  const float centre = static_cast<float>(n - 1) * 0.5f;
  // The ends lie two widths from the centre, so they weigh e^-4 at any length. Five elements weigh
  // about 0.018, 0.368, 1, 0.368 and 0.018.
  const float width = centre * 0.5f;
  float weighted = 0;
  float weights = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float offset = static_cast<float>(i) - centre;
    const float weight = std::exp(-(offset * offset) / (width * width));
    weighted += weight * values[i];
    weights += weight;
  }
  return weighted / weights;
}

// Averages directions instead of numbers, so 0.9 and 0.1 meet at the seam of 0 and 1, not at 0.5.
// Turns near the middle of the span count more.
float CircularMeanTurn(std::span<const float> turns) {
  std::vector<float> sines, cosines;
  for (const float turn : turns) {
    // Sine serves as x and cosine as y, so turn 0 points up and 0.25 points right.
    sines.push_back(std::sin(kTwoPiFloat * turn));
    cosines.push_back(std::cos(kTwoPiFloat * turn));
  }
  engine::Vector2 direction(GaussianWeightedMean(sines), GaussianWeightedMean(cosines));
  // Opposite turns such as 0 and 0.5 cancel out. The zero vector then leads to an angle of 0 and
  // an answer of 0, as an empty span does.
  direction = direction.Magnitude() > kSmallestDirection ? direction.Normalized() : engine::Vector2();
  const engine::Vector2 up(0, 1);
  const float lengths = up.Magnitude() * direction.Magnitude();
  const float degrees =
      lengths < 1e-15f ? 0
                       : std::acos(std::clamp(engine::Vector2::Dot(up, direction) / lengths, -1.f, 1.f)) *
                             kDegreesPerRadian;
  // Negative on the right side: (1, 0) gives -1 * 90 / -360 = 0.25. On the left, (-1, 0) gives
  // -0.25, which the floor below lifts to 0.75.
  const float sign = up.x * direction.y - direction.x * up.y >= 0 ? 1.f : -1.f;
  const float r = sign * degrees / -360;
  return std::clamp(r - std::floor(r), 0.f, 1.f);
}

}  // namespace StatUtil
}  // namespace util
