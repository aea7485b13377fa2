/*
 * Makes the audio types known to the engine and registers the importers that build mixers and
 * clips from JSON assets.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/Importers.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
  RegisterTypes<AudioClip, AudioSource, AudioListener, AudioMixer, AudioMixerGroup>();
  RegisterImporter("mixer.json", [](const AssetSource& source) -> Object& {
    return ReadAudioMixer(source.name, source.ParseJson());
  });
  RegisterImporter("sound.json", [](const AssetSource& source) -> Object& {
    // No frequency is passed, so imported clips have the default one.
    return AudioClip::Create(source.name, Score::Read(source.ParseJson()));
  });
}

}  // namespace engine
