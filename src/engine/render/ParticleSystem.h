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

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  std::vector<Ref<ParticleSystem>> Systems(bool withChildren) const;

  bool emitting = false;
  float time = 0;
  /// Of the youngest particle.
  float lifeLeft = 0;
};

}  // namespace engine
