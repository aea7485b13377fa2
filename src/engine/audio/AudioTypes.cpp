#include "engine/audio/AudioTypes.h"

#include "engine/assets/Importers.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
  RegisterTypes<AudioClip, AudioSource, AudioListener, AudioMixerGroup>();
  RegisterImporter("sound.json", [](const AssetSource& source) -> Object& {
    return AudioClip::Create(source.name, Score::Read(source.ParseJson()));
  });
}

}  // namespace engine
