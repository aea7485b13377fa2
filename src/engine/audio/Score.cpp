#include "engine/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

/// A fixed pseudo-random level from -1 to 1 for each whole number.
float NoiseLevel(uint32_t index) {
  uint32_t hash = index * 0x9e3779b1u;
  hash = (hash ^ hash >> 15) * 0x85ebca6bu;
  hash = (hash ^ hash >> 13) * 0xc2b2ae35u;
  return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

/// Noise that wanders a few times in each cycle, so that low notes rumble and high ones hiss.
float Noise(double cycles) {
  constexpr int kStepsPerCycle = 4;
  const double position = cycles * kStepsPerCycle;
  const auto index = static_cast<uint32_t>(static_cast<int64_t>(position));
  return std::lerp(NoiseLevel(index), NoiseLevel(index + 1),
                   static_cast<float>(position - std::floor(position)));
}

// The first few harmonics only: the waves stay mellow and do not alias.
float Oscillate(Wave wave, double cycles, float age) {
  const auto angle = static_cast<float>((cycles - std::floor(cycles)) * 2 * std::numbers::pi);
  const auto harmonic = [angle](float number) { return std::sin(angle * number); };
  switch (wave) {
    case Wave::Sine: break;
    case Wave::Triangle: return 0.87f * (harmonic(1) - harmonic(3) / 9 + harmonic(5) / 25);
    case Wave::Square: return harmonic(1) + harmonic(3) / 3 + harmonic(5) / 5;
    case Wave::Saw: return 0.65f * (harmonic(1) + harmonic(2) / 2 + harmonic(3) / 3 + harmonic(4) / 4);
    case Wave::Bell: return 0.75f * harmonic(1) + std::exp(-6 * age) * (harmonic(2) / 4 + harmonic(4) / 6);
    case Wave::Noise: return Noise(cycles);
  }
  return harmonic(1);
}

/// How often the tone has swung after `age` seconds: the integral of its gliding frequency.
double CyclesAfter(const Tone& tone, double age) {
  constexpr int kSemitonesPerOctave = 12;
  if (tone.slide == 0) return tone.frequency * age;
  const double growth = std::numbers::ln2 * tone.slide / kSemitonesPerOctave / tone.length;
  const double gliding = std::min<double>(age, tone.length);
  const double ratio = std::exp(growth * gliding);
  return tone.frequency * ((ratio - 1) / growth + ratio * (age - gliding));
}

float Loudness(const Tone& tone, float age) {
  float level = tone.volume;
  if (age < tone.attack) level *= age / tone.attack;
  if (tone.decay > 0) level *= std::exp(-age / tone.decay);
  if (age > tone.length)
    level *= age < tone.length + tone.release ? 1 - (age - tone.length) / tone.release : 0;
  return level;
}

}  // namespace

void Score::Synthesize(std::span<float> samples, double time, double step) const {
  if (step <= 0) return;
  const auto indexAt = [&](double moment) {
    return static_cast<size_t>(
        std::clamp(std::ceil((moment - time) / step), 0.0, static_cast<double>(samples.size())));
  };
  for (const Tone& tone : tones) {
    for (size_t index = indexAt(tone.start), end = indexAt(tone.End()); index < end; ++index) {
      const double age = std::max(time + static_cast<double>(index) * step - tone.start, 0.0);
      const auto roughAge = static_cast<float>(age);
      samples[index] += Loudness(tone, roughAge) * Oscillate(tone.wave, CyclesAfter(tone, age), roughAge);
    }
  }
}

}  // namespace engine
