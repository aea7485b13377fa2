#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

/// Keeps the timing of a particle effect, for the code that waits for one. It draws nothing.
class ParticleSystem : public Behaviour {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// Starts to emit, unless it is emitting already.
  void Play(bool withChildren = true);
  /// Stops emitting. The particles live on to the end of their lifetime.
  void Stop(bool withChildren = true);
  /// Removes the particles.
  void Clear(bool withChildren = true);
  /// Runs the effect on by `seconds` of its own time at once, from its start when `restart`, and leaves it
  /// paused there until the next `Play`. With `fixedTimeStep` it goes in the world's fixed steps, so that the
  /// same time gives the same effect however it is reached.
  void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
  bool IsPaused() const { return paused; }
  /// Seconds since `Play`, after the start delay (below 0 during it), for as long as it is alive.
  float CurrentTime() const { return time; }

  bool IsEmitting() const { return emitting; }
  bool IsPlaying() const { return emitting || lifeLeft > 0; }
  /// Whether there are particles, or more are to come.
  bool IsAlive(bool withChildren = true) const;

  /// How long it emits, and how long each particle lives, in seconds.
  float duration = 5;
  float startLifetime = 5;
  /// Seconds from `Play` to the first particle.
  float startDelay = 0;
  bool loop = true;
  bool playOnAwake = true;
  bool emissionEnabled = true;
  /// Particles a second while emitting.
  float rateOverTime = 10;
  /// A factor on the time that the effect follows.
  float simulationSpeed = 1;
  /// Whether each play picks a new seed; off, `randomSeed` makes every play the same.
  bool useAutoRandomSeed = true;
  unsigned randomSeed = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Advance(float seconds);
  std::vector<Ref<ParticleSystem>> Systems(bool withChildren) const;

  bool emitting = false;
  bool paused = false;
  float time = 0;
  /// Of the youngest particle.
  float lifeLeft = 0;
};

}  // namespace engine
