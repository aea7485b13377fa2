/*
 * Blends world-wide settings between what a clip finds on entry and its own targets. OnEnter
 * records the present values, OnUpdate writes a mix of recorded and target values, and OnReverse
 * writes the record back, so entry has to come first. Mixing from the record rather than from the
 * live setting keeps repeated updates from piling up. No clip here has an exit step of its own, so
 * going forward nothing puts the record back. The mixer snapshot clip stands apart: it starts a
 * transition and records nothing.
 */
#include "cutscene/clips/EnvironmentClips.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Describe.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Time.h"

namespace cutscene {
namespace {

// Fetched on each call rather than kept, so a write goes to whichever settings are current then.
RenderSettings& Settings() { return RenderSettings::Current(); }

// Only the 3D gravity is recorded, so undoing also sets the 2D one from it: (0, -9.81, 0) gives
// (0, -9.81) in 2D.
void SetGravity(Vector3 value) {
  Physics::SetGravity(value);
  Physics2D::SetGravity({value.x, value.y});
}

}  // namespace

void EnvironmentClip::Describe(TypeBuilder<EnvironmentClip>& type) { type.Base<BlendedClip>(); }

void AmbientLightClip::Describe(TypeBuilder<AmbientLightClip>& type) {
  type.Base<EnvironmentClip>()
      .Field("ambientIntensity", &AmbientLightClip::ambientIntensity)
      .Field("ambientColor", &AmbientLightClip::ambientColor);
}

// Starting from the world's values, a new clip changes nothing until its targets are edited.
void AmbientLightClip::OnCreate() {
  ambientIntensity = Settings().ambientIntensity;
  ambientColor = Settings().ambientLight;
}

void AmbientLightClip::OnEnter() {
  originalIntensity = Settings().ambientIntensity;
  originalColor = Settings().ambientLight;
}

// One share moves both values together: from intensity 1 to 0.2, a share of 0.25 gives 0.8.
void AmbientLightClip::OnUpdate(float time) {
  const float share = Share(time);
  Settings().ambientIntensity = Mathf::LerpUnclamped(originalIntensity, ambientIntensity, share);
  Settings().ambientLight = Color::Lerp(originalColor, ambientColor, share);
}

void AmbientLightClip::OnReverse() {
  Settings().ambientIntensity = originalIntensity;
  Settings().ambientLight = originalColor;
}

void FogClip::Describe(TypeBuilder<FogClip>& type) {
  type.Base<EnvironmentClip>()
      .Field("fogColor", &FogClip::fogColor)
      .Field("fogDensity", &FogClip::fogDensity)
      .Field("fogStartDistance", &FogClip::fogStartDistance)
      .Field("fogEndDistance", &FogClip::fogEndDistance);
}

void FogClip::OnCreate() {
  fogColor = Settings().fogColor;
  fogDensity = Settings().fogDensity;
  fogStartDistance = Settings().fogStartDistance;
  fogEndDistance = Settings().fogEndDistance;
}

void FogClip::OnEnter() {
  originalColor = Settings().fogColor;
  originalDensity = Settings().fogDensity;
  originalStartDistance = Settings().fogStartDistance;
  originalEndDistance = Settings().fogEndDistance;
}

// The unclamped lerps can't overshoot, because Share already lies within 0 and 1.
void FogClip::OnUpdate(float time) {
  const float share = Share(time);
  Settings().fogColor = Color::Lerp(originalColor, fogColor, share);
  Settings().fogDensity = Mathf::LerpUnclamped(originalDensity, fogDensity, share);
  Settings().fogStartDistance = Mathf::LerpUnclamped(originalStartDistance, fogStartDistance, share);
  Settings().fogEndDistance = Mathf::LerpUnclamped(originalEndDistance, fogEndDistance, share);
}

void FogClip::OnReverse() {
  Settings().fogColor = originalColor;
  Settings().fogDensity = originalDensity;
  Settings().fogStartDistance = originalStartDistance;
  Settings().fogEndDistance = originalEndDistance;
}

void GravityClip::Describe(TypeBuilder<GravityClip>& type) {
  type.Base<EnvironmentClip>().Field("gravity", &GravityClip::gravity);
}

void GravityClip::OnCreate() { gravity = Physics::Gravity(); }
void GravityClip::OnEnter() { originalGravity = Physics::Gravity(); }

void GravityClip::OnUpdate(float time) {
  SetGravity(Vector3::LerpUnclamped(originalGravity, gravity, Share(time)));
}

void GravityClip::OnReverse() { SetGravity(originalGravity); }

void TimeScaleClip::Describe(TypeBuilder<TimeScaleClip>& type) {
  type.Base<EnvironmentClip>()
      .Field("timeScale", &TimeScaleClip::timeScale)
      .Field("easeType", &TimeScaleClip::easeType);
}

void TimeScaleClip::OnCreate() { timeScale = Time::TimeScale(); }
void TimeScaleClip::OnEnter() { originalTimeScale = Time::TimeScale(); }

void TimeScaleClip::OnUpdate(float time) {
  // At a standstill the cutscene, which runs in scaled time, would never go on.
  constexpr float kSlowest = 0.01f;
  constexpr float kFastest = 100;
  // Takes the raw clip weight instead of Share; the clamp below bounds the eased result, so a
  // scale of 0 becomes 0.01.
  const float scale = Easing::Ease(easeType, originalTimeScale, timeScale, GetClipWeight(time));
  Time::SetTimeScale(std::clamp(scale, kSlowest, kFastest));
}

// Writes the recorded scale as it was, without the limits of OnUpdate.
void TimeScaleClip::OnReverse() { Time::SetTimeScale(originalTimeScale); }

void SlowMotionClip::Describe(TypeBuilder<SlowMotionClip>& type) {
  type.Base<EnvironmentClip>()
      .Field("timeScale", &SlowMotionClip::timeScale)
      .Field("easeType", &SlowMotionClip::easeType);
}

std::string SlowMotionClip::Info() const { return fmt::format("Slow motion ×{:.2f}", timeScale); }

void SlowMotionClip::OnEnter() { originalTimeScale = Time::TimeScale(); }

void SlowMotionClip::OnUpdate(float time) {
  // An eased scale of 0.01 is held at 0.05. There is no upper limit here.
  constexpr float kSlowest = 0.05f;
  const float scale = Easing::Ease(easeType, originalTimeScale, timeScale, GetClipWeight(time));
  Time::SetTimeScale(std::max(scale, kSlowest));
}

void SlowMotionClip::OnReverse() { Time::SetTimeScale(originalTimeScale); }

void MixerSnapshotClip::Describe(TypeBuilder<MixerSnapshotClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &MixerSnapshotClip::length)
      .Field("mixer", &MixerSnapshotClip::mixer)
      .Field("snapshotName", &MixerSnapshotClip::snapshotName);
}

// Runs on entry from either side and takes the clip's whole length each time. Needs a mixer, which
// IsValid checks for; a negative index leaves the mixer as it is.
void MixerSnapshotClip::Transition() {
  const int snapshot = mixer->FindSnapshot(snapshotName);
  if (snapshot >= 0) mixer->TransitionToSnapshot(snapshot, length);
}

}  // namespace cutscene
