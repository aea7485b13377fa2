/*
 * Turns voices into stereo samples, block by block. `SetVoices` only stores the wanted state under
 * the lock; `Mix` copies it and reconciles it with `sounding`, the voices it is carrying from
 * block to block. Those keep their own time and last gains, which `Mix` uses outside the lock, so
 * calls of `Mix` must not overlap.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const Voice* FindVoice(const std::vector<Voice>& voices, int id) {
  const auto found = std::ranges::find(voices, id, &Voice::id);
  return found != voices.end() ? &*found : nullptr;
}

}  // namespace

void Mixer::SetVoices(std::vector<Voice> voices) {
  const std::scoped_lock lock(mutex);
  wanted = std::move(voices);
}

void Mixer::Mix(std::span<float> stereo) {
  std::unique_lock lock(mutex);
  // Copied so that the lock is free during synthesis and `SetVoices` need not wait for it.
  const std::vector<Voice> targets = wanted;
  lock.unlock();

  for (const Voice& target : targets) {
    // A new voice starts at its target's time and full gains. From then on its time is counted
    // here.
    if (!FindVoice(sounding, target.id)) sounding.push_back(target);
  }
  std::ranges::fill(stereo, 0.f);
  for (Voice& voice : sounding) AddVoice(voice, FindVoice(targets, voice.id), stereo);
  // Only after mixing, so that a voice no longer wanted gets this one block to fade out.
  std::erase_if(sounding, [&](const Voice& voice) { return !FindVoice(targets, voice.id); });
  for (float& sample : stereo) sample = std::clamp(sample, -1.f, 1.f);
}

// Gains glide over the block, down to nothing for a voice that was stopped, since a jump would click.
void Mixer::AddVoice(Voice& voice, const Voice* target, std::span<float> stereo) {
  const float leftGain = target ? target->leftGain : 0;
  const float rightGain = target ? target->rightGain : 0;
  if (target) {
    voice.pitch = target->pitch;
    voice.loop = target->loop;
  }

  mono.assign(stereo.size() / 2, 0);
  Synthesize(voice);
  for (size_t index = 0; index < mono.size(); ++index) {
    // Stays just below 1; the next block starts at exactly the target gain, stored below.
    const float t = static_cast<float>(index) / static_cast<float>(mono.size());
    stereo[2 * index] += mono[index] * std::lerp(voice.leftGain, leftGain, t);
    stereo[2 * index + 1] += mono[index] * std::lerp(voice.rightGain, rightGain, t);
  }
  voice.leftGain = leftGain;
  voice.rightGain = rightGain;
}

// A looping voice's time is never wrapped: each round is the same score, one length later.
void Mixer::Synthesize(Voice& voice) {
  const Score& score = *voice.score;
  const double step = std::max(voice.pitch, 0.f) / static_cast<double>(sampleRate);
  const double end = voice.time + step * static_cast<double>(mono.size());
  // The round before the current one is included so that its notes can ring on. With a length of
  // 2, a block from 5.5 to 6.5 covers rounds 1 to 3, starting at 3.5, 1.5 and -0.5. The length
  // must not be 0, which `AudioSource::AddVoices` sees to.
  const double ringingRound = voice.loop ? std::max(std::floor(voice.time / score.length) - 1, 0.0) : 0;
  const double lastRound = voice.loop ? std::floor(end / score.length) : 0;
  for (double round = ringingRound; round <= lastRound; ++round) {
    score.Synthesize(mono, voice.time - round * score.length, step);
  }
  voice.time = end;
}

}  // namespace engine
