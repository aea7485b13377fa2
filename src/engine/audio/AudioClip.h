#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/Score.h"

namespace engine {

/// A sound or a piece of music.
class AudioClip : public Object {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  /// The rate at which a clip counts its samples unless it is made with another.
  static constexpr int kDefaultFrequency = 44100;

  static AudioClip& Create(std::string name, Score score, int frequency = kDefaultFrequency);

  /// In seconds.
  float Length() const { return static_cast<float>(score->length); }
  /// Samples a second.
  int Frequency() const { return frequency; }
  /// The length in samples of `Frequency`.
  int Samples() const;
  /// Clips are synthesized as they are heard, so one is ready as soon as it exists.
  bool IsReadyToPlay() const { return true; }
  const std::shared_ptr<const Score>& GetScore() const { return score; }

 private:
  std::shared_ptr<const Score> score = std::make_shared<Score>();
  int frequency = kDefaultFrequency;
};

}  // namespace engine
