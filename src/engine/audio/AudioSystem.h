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

  /// What the world's sources sounded like, mixed as the speakers would have heard it.
  struct Recording {
    int sampleRate = 0;
    /// The unscaled time of the first sample. Each frame adds the stretch that led up to it, over which the
    /// gains glide from the frame before's to its own.
    double startTime = 0;
    /// Pairs of left and right samples, from -1 to 1.
    std::vector<float> stereo;
  };
  /// Mixes what is heard into a buffer, frame by frame, with a device or without: for tests and tools. A
  /// recording already under way starts afresh.
  void StartRecording(int sampleRate);
  /// Ends the recording and hands it over; an empty one when none was under way.
  Recording StopRecording();

 private:
  friend class AudioSource;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  int NewVoiceId() { return ++lastVoiceId; }
  void AdvanceSources();
  void FeedDevice();
  void Record(const std::vector<Voice>& voices);

  std::vector<Ref<AudioSource>> sources;
  int lastVoiceId = 0;
  std::unique_ptr<SoundDevice> device;
  std::unique_ptr<Mixer> recorder;
  Recording recording;
};

}  // namespace engine
