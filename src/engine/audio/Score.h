#pragma once

#include <span>
#include <vector>

#include "base/Json.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// One note. Times are in seconds.
struct Tone {
  Wave wave = Wave::Sine;
  double start = 0;
  /// How long the note is held; its release follows.
  float length = 0;
  /// In hertz.
  float frequency = 440;
  /// The semitones by which the pitch glides while the note is held.
  float slide = 0;
  float volume = 1;
  float attack = 0;
  /// The time in which the note dies down to about a third; 0 sustains it.
  float decay = 0;
  float release = 0;

  double End() const { return start + length + release; }
};

/// A sound, described by its notes. Any stretch of it can be synthesized on demand, so nothing is computed
/// before it is heard and nothing is kept afterwards.
struct Score {
  std::vector<Tone> tones;
  /// In seconds. Notes may ring on beyond it, into the start of the next loop.
  double length = 0;

  /// Reads the format that docs/content.md describes. Throws `JsonError` at the first mistake.
  static Score Read(const base::Json& json);

  /// Adds the sound to `samples`, the first of which is at `time` and each further one `step` seconds later.
  void Synthesize(std::span<float> samples, double time, double step) const;
};

}  // namespace engine
