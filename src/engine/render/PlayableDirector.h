#pragma once

#include "engine/Engine.h"

namespace engine {

/// The clock of a timeline: it runs for its duration and says when it has stopped. It animates nothing.
class PlayableDirector : public Behaviour {
 public:
  static void Describe(TypeBuilder<PlayableDirector>& type);

  /// Goes on from `time`.
  void Play() { playing = true; }
  /// Rewinds and raises `stopped`, if it was playing.
  void Stop();
  bool IsPlaying() const { return playing; }

  /// In scaled seconds.
  double duration = 0;
  double time = 0;
  bool playOnAwake = false;
  Event<PlayableDirector&> stopped;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Update() override;

  bool playing = false;
};

}  // namespace engine
