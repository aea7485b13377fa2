/*
 * Follows an effect by two clocks: `time`, which counts from the end of the start delay, and
 * `lifeLeft`, the time until the last particle is gone. `Play` and `Stop` only switch emission,
 * and `Advance` moves both clocks, called by `Update` each frame or by `Simulate` in one go. No
 * particles are stored; an effect counts as playing while it emits or has life left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "base/Describe.h"

namespace engine {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Base<Behaviour>()
      .Field("duration", &ParticleSystem::duration)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
      .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
      .Field("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystem::Play(bool withChildren) {
  for (const auto& system : Systems(withChildren)) {
    // Unpausing comes before the check, so a system that `Simulate` left emitting goes on from
    // where it stands instead of starting over.
    system->paused = false;
    if (system->emitting || !system->IsActiveAndEnabled()) continue;
    system->emitting = true;
    system->time = -system->startDelay;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (const auto& system : Systems(withChildren)) system->emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
  for (const auto& system : Systems(withChildren)) system->lifeLeft = 0;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  return std::ranges::any_of(Systems(withChildren), [](const auto& system) { return system->IsPlaying(); });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false);
  Clear(false);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
  for (const auto& system : Systems(withChildren)) {
    if (restart) {
      system->emitting = true;
      system->time = -system->startDelay;
      system->lifeLeft = 0;
    }
    system->paused = true;
    float left = seconds * system->simulationSpeed;
    const float step = fixedTimeStep ? Time::FixedDeltaTime() : left;
    // A step of 0 would never use up `left`, hence the second condition. With 0.05 seconds and
    // steps of 0.02, the last call gets the remaining 0.01.
    while (left > 0 && step > 0) {
      system->Advance(std::min(step, left));
      left -= step;
    }
  }
}

void ParticleSystem::Update() {
  if (!paused) Advance(Time::DeltaTime() * simulationSpeed);
}

// Old particles age before a new one is counted, so one emitted in this step keeps its full
// lifetime. A start delay of 2 puts `time` at -2, and nothing is emitted until it reaches 0. Once
// emission has ended, `time` stands still when the last particle is gone.
void ParticleSystem::Advance(float seconds) {
  lifeLeft = std::max(0.f, lifeLeft - seconds);
  if (!emitting) {
    if (lifeLeft > 0) time += seconds;
    return;
  }
  if (emissionEnabled && time >= 0) lifeLeft = startLifetime;
  time += seconds;
  emitting = loop || time < duration;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Systems(bool withChildren) const {
  return withChildren ? GetComponentsInChildren<ParticleSystem>() : GetComponents<ParticleSystem>();
}

}  // namespace engine
