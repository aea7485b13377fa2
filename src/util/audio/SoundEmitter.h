#pragma once

#include <string>
#include <vector>

#include "util/Util.h"

namespace engine {
class AudioSource;
}

namespace util {

class AudioSourceSettings;
class SoundEntry;

/// Plays sounds from a source of its own: its default one when enabled, a random one of several, from a
/// random place, or layered over a loop. Emitters that share an exclusive key start one a frame, so that a
/// crowd of them does not start a wall of sound. All of them stop when the `SoundManager` says so.
class SoundEmitter : public Behaviour {
 public:
  static void Describe(TypeBuilder<SoundEmitter>& type);

  Ref<AudioSourceSettings> settings;
  Ref<SoundEntry> defaultEntry;
  bool playOnEnable = true;
  bool loop = false;
  /// Starts each clip at a random sample.
  bool randomStart = false;
  /// On the settings' volume.
  float volumeScale = 1;
  /// Empty for none.
  std::string exclusiveKey;

  void Stop();
  /// False without a default entry.
  bool PlayDefault();
  void PlayRandom(const std::vector<Ref<SoundEntry>>& entries);
  /// False, and nothing played, while there is no sound manager.
  bool Play(Ref<SoundEntry> entry);

  Ref<AudioSource> Source() const { return source; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void PlayOnEnable() { PlayDefault(); }
  Routine ExclusivePlay(Ref<SoundEntry> entry);
  std::string DefaultName() const;

  Ref<AudioSource> source;
  Coroutine exclusiveRoutine;
};

}  // namespace util
