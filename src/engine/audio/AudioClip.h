#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/Score.h"

namespace engine {

/// A sound or a piece of music.
class AudioClip : public Object {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  static AudioClip& Create(std::string name, Score score);

  /// In seconds.
  float Length() const { return static_cast<float>(score->length); }
  const std::shared_ptr<const Score>& GetScore() const { return score; }

 private:
  std::shared_ptr<const Score> score = std::make_shared<Score>();
};

}  // namespace engine
