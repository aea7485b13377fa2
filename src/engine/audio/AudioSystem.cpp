#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace engine {

AudioSystem::AudioSystem() {
  World::Current().On(FrameStep::Media).Add({this, &AudioSystem::AdvanceSources});
  // As late as can be, so that what a routine starts is heard in the same frame.
  World::Current().On(FrameStep::EndOfFrame).Add({this, &AudioSystem::FeedDevice});
}

void AudioSystem::OpenDevice() {
  if (!device) device = SoundDevice::Open();
}

std::vector<Voice> AudioSystem::Voices() const {
  std::vector<Voice> voices;
  for (const auto& source : sources) source->AddVoices(voices);
  return voices;
}

void AudioSystem::Add(AudioSource& source) { sources.emplace_back(source); }
void AudioSystem::Remove(AudioSource& source) { std::erase(sources, Ref(source)); }

void AudioSystem::AdvanceSources() {
  for (const auto& source : sources) source->Advance();
}

void AudioSystem::FeedDevice() {
  if (device) device->GetMixer().SetVoices(Voices());
}

}  // namespace engine
