/*
 * Runs the world's enabled sources through two steps of each frame. In the media step their times
 * move on; at the end of the frame their voices are collected and go to the recorder, the device
 * or both. Sources add and remove themselves as they are enabled and disabled.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "base/Errors.h"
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
  if (!device && !recorder) return;
  std::vector<Voice> voices = Voices();
  // Before the device, which takes the voices by move.
  if (recorder) Record(voices);
  if (device) device->GetMixer().SetVoices(std::move(voices));
}

void AudioSystem::StartRecording(int sampleRate) {
  if (sampleRate <= 0) throw ArgumentError("A recording needs a positive sample rate");
  recorder = std::make_unique<Mixer>(sampleRate);
  // Begins one delta back, so that the stretch leading up to the present frame is part of the
  // recording.
  recording = {sampleRate, Time::UnscaledTime() - Time::UnscaledDeltaTime(), {}};
}

AudioSystem::Recording AudioSystem::StopRecording() {
  recorder.reset();
  return std::exchange(recording, {});
}

// Counted from the start, so that rounding never lets the recording drift from the clock.
void AudioSystem::Record(const std::vector<Voice>& voices) {
  // At 1000 samples a second and 60 frames a second the totals due are 17, 33 and 50, so the
  // frames add 17, 16 and 17.
  const auto due =
      static_cast<size_t>(std::llround((Time::UnscaledTime() - recording.startTime) * recording.sampleRate));
  const size_t written = recording.stereo.size() / 2;
  if (due <= written) return;
  recorder->SetVoices(voices);
  // Two floats to a sample, left and right. Only the new tail is mixed; what was written before
  // stays.
  recording.stereo.resize(2 * due);
  recorder->Mix(std::span(recording.stereo).subspan(2 * written));
}

}  // namespace engine
