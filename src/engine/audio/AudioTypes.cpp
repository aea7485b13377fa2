#include "engine/audio/AudioTypes.h"

#include "base/Describe.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() { RegisterTypes<AudioClip, AudioSource, AudioListener, AudioMixerGroup>(); }

}  // namespace engine
