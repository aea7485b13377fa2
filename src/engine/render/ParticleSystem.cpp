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
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled);
}

void ParticleSystem::Play(bool withChildren) {
  for (const auto& system : Systems(withChildren)) {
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

void ParticleSystem::Update() {
  lifeLeft = std::max(0.f, lifeLeft - Time::DeltaTime());
  if (!emitting) return;
  if (emissionEnabled && time >= 0) lifeLeft = startLifetime;
  time += Time::DeltaTime();
  emitting = loop || time < duration;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Systems(bool withChildren) const {
  return withChildren ? GetComponentsInChildren<ParticleSystem>() : GetComponents<ParticleSystem>();
}

}  // namespace engine
