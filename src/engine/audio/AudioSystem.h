#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/SoundDevice.h"

namespace engine {

class AudioSource;

/// Keeps the time of the world's audio sources and, once a device is open, lets them be heard. Without one,
/// nothing is synthesized.
class AudioSystem : public Tracked {
 public:
  AudioSystem();
  static AudioSystem& Current() { return WorldState<AudioSystem>(); }

  /// For the host, when someone is there to listen. Where there is no device, the game plays on silently.
  void OpenDevice();

  /// All that can be heard now.
  std::vector<Voice> Voices() const;

 private:
  friend class AudioSource;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  int NewVoiceId() { return ++lastVoiceId; }
  void AdvanceSources();
  void FeedDevice();

  std::vector<Ref<AudioSource>> sources;
  int lastVoiceId = 0;
  std::unique_ptr<SoundDevice> device;
};

}  // namespace engine
