/*
 * Opens the default audio output through SDL_mixer and lets its music hook pull each block of
 * samples from the `Mixer` that the device owns.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "base/Log.h"
#include "engine/audio/SoundDevice.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBlockFrames = 1024;
// With no changes allowed, SDL converts to the hardware's format itself, so `FillBlock` can count
// on pairs of floats.
constexpr int kAllowNoFormatChanges = 0;

void FillBlock(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Mix(
      {reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, kBlockFrames, nullptr,
                                     kAllowNoFormatChanges) == 0) {
    return std::unique_ptr<SoundDevice>(new SoundDevice());
  }
  base::Log::Info("Playing on without sound: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

SoundDevice::SoundDevice() : mixer(kSampleRate) { Mix_HookMusic(FillBlock, &mixer); }

SoundDevice::~SoundDevice() {
  // Unhooked first, so that the audio thread is done with `mixer` before it is destroyed.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
