/*
 * Acts on the cutscene that the clip belongs to: easing its playback speed, logging a message on
 * entry, or pausing it.
 */
#include "cutscene/clips/ControlClips.h"

#include "base/Describe.h"
#include "engine/application/Application.h"
#include "engine/application/Debug.h"

namespace cutscene {

void PlaybackSpeedClip::Describe(TypeBuilder<PlaybackSpeedClip>& type) {
  type.Base<BlendedClip>()
      .Field("targetSpeed", &PlaybackSpeedClip::targetSpeed)
      .Field("ease", &PlaybackSpeedClip::ease);
}

void PlaybackSpeedClip::OnUpdate(float time) {
  // At a standstill the time would never leave the clip.
  constexpr float kSlowest = 0.01f;
  constexpr float kFastest = 100;
  Cutscene()->SetPlaybackSpeed(
      Clamp(Easing::Ease(ease, savedSpeed, targetSpeed, GetClipWeight(time)), kSlowest, kFastest));
}

void LogClip::Describe(TypeBuilder<LogClip>& type) {
  type.Base<CutsceneClip>()
      .Field("fireWhenSkipped", &LogClip::fireWhenSkipped)
      .Field("message", &LogClip::message);
}

void LogClip::OnEnter() {
  if (DirectableExtensions::CanFireEvents(*this, Cutscene()->CurrentTime(), StartTime(), fireWhenSkipped)) {
    Debug::Log("Cutscene: " + message);
  }
}

// A start passed within this frame's step pauses; anything further counts as a jump. With a start
// at 5, speed 1 and a frame of 0.02 s, arriving at 5.01 pauses and seeks back to 5, arriving at 8
// does neither.
void PauseClip::OnEnter() {
  ICutscene& cutscene = *Cutscene();
  const float overshoot = cutscene.CurrentTime() - StartTime();
  if (!Application::IsPlaying() || overshoot >= cutscene.PlaybackSpeed() * Time::DeltaTime()) return;
  cutscene.Pause();
  cutscene.Seek(StartTime());
}

}  // namespace cutscene
