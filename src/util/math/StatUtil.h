#pragma once

#include <span>

#include "base/SeededRandom.h"
#include "engine/math/Vector.h"

namespace util {

/// Normally distributed numbers by Marsaglia's polar method, from a generator of its own. Every second draw
/// is the one kept back from the draw before.
class GaussianRandom {
 public:
  /// Null: a generator of the default seed.
  explicit GaussianRandom(base::SeededRandom* source = nullptr);

  /// Throws `ArgumentError` for a deviation of 0 or less.
  double Next(double mean, double deviation);

 private:
  bool hasSpare = false;
  double spare = 0;
  base::SeededRandom ownRandom;
  base::SeededRandom* random;
};

/// Gaussian draws from one generator of the running world, and small statistics of float arrays.
namespace StatUtil {

base::SeededRandom& SharedRandom();
/// Box-Muller. (0, 0) answers 0 without drawing.
float Gaussian(float mean, float deviation);
engine::Vector3 GaussianVector3(float mean, float deviation);
float GaussianDensity(float sigma, float x);
float Sigmoid(float x);
float Tanh(float x);
/// In place: shares of the sum of e to each element.
void Softmax(std::span<float> values);
/// In place: shares of the sum of absolute values; unchanged when that is 0.
void NormalizeAbs(std::span<float> values);
/// Weighted by a bell around the middle element; 0 for none, the element itself for one.
float GaussianWeightedMean(std::span<const float> values);
/// Of values in turns, where 0 and 1 meet; in 0..1, counted clockwise from up.
float CircularMeanTurn(std::span<const float> turns);

}  // namespace StatUtil
}  // namespace util
