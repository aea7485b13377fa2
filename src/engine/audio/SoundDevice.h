#pragma once

#include <memory>

#include "engine/audio/Mixer.h"

namespace engine {

/// The speakers. For as long as it lives, a thread of its own plays what its mixer is told.
class SoundDevice {
 public:
  /// Null, after a line in the log, when the machine has no sound.
  static std::unique_ptr<SoundDevice> Open();
  ~SoundDevice();

  Mixer& GetMixer() { return mixer; }

 private:
  SoundDevice();

  Mixer mixer;
};

}  // namespace engine
