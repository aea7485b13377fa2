/*
 * Plays a particle system while the cutscene time is inside the clip. Length and BlendOut derive
 * from the system; entering from either side starts it and leaving stops it. Outside play mode
 * OnUpdate also simulates the effect to the given time.
 */
#include "cutscene/clips/ParticleSystemClip.h"

#include "base/Describe.h"
#include "engine/application/Application.h"
#include "engine/render/ParticleSystem.h"

namespace cutscene {

void ParticleSystemClip::Describe(TypeBuilder<ParticleSystemClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &ParticleSystemClip::length)
      .Field("particles", &ParticleSystemClip::particles);
}

bool ParticleSystemClip::Looping() const { return particles && particles->loop; }

float ParticleSystemClip::Length() const {
  // A one-shot system with duration 3 and startLifetime 2 gives 5, whatever SetLength stored.
  if (!particles || Looping()) return length;
  return particles->duration + particles->startLifetime;
}

float ParticleSystemClip::BlendOut() const {
  constexpr float kLoopingTail = 0.1f;
  // IsValid comes first, so that a missing system is not dereferenced.
  return !IsValid() || Looping() ? kLoopingTail : particles->startLifetime;
}

std::string ParticleSystemClip::Info() const {
  if (!particles) return "Particles: none";
  return fmt::format("Particles ({}): {}", Looping() ? "looping" : "once", particles->Name());
}

void ParticleSystemClip::StartSystem() {
  // The same seed each time, so that the effect looks the same on every pass.
  if (!particles->IsPlaying()) particles->useAutoRandomSeed = false;
  // StopSystem or an earlier OnUpdate may have left emission off.
  particles->emissionEnabled = true;
  particles->Play(true);
}

void ParticleSystemClip::StopSystem() {
  particles->emissionEnabled = false;
  particles->Stop(true);
}

void ParticleSystemClip::OnUpdate(float time) {
  if (Application::IsPlaying()) return;
  particles->emissionEnabled = Length() > time;
  particles->Simulate(time, true, true, true);
}

}  // namespace cutscene
