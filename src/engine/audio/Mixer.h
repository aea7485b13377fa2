#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Score.h"

namespace engine {

/// A sound that should be heard now.
struct Voice {
  /// Names one unbroken playing. A new id begins at `time`; a known one goes on from where the mixer is.
  int id = 0;
  std::shared_ptr<const Score> score;
  double time = 0;
  float pitch = 1;
  bool loop = false;
  float leftGain = 1;
  float rightGain = 1;
};

/// Turns voices into samples. The game says once a frame what is playing; the sound device's thread asks for
/// samples whenever it needs them.
class Mixer {
 public:
  explicit Mixer(int sampleRate) : sampleRate(sampleRate) {}

  void SetVoices(std::vector<Voice> voices);
  /// Fills `stereo` with pairs of left and right samples, from -1 to 1.
  void Mix(std::span<float> stereo);

 private:
  void Synthesize(Voice& voice);
  void AddVoice(Voice& voice, const Voice* target, std::span<float> stereo);

  int sampleRate;
  std::mutex mutex;
  std::vector<Voice> wanted;

  // Only the device's thread touches these.
  std::vector<Voice> sounding;
  std::vector<float> mono;
};

}  // namespace engine
