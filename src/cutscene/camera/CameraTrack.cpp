/*
 * Drives the director camera from the shots on a track, including the travel from and to the
 * game's view. The first track entered claims the shared Driver; until it exits or is reversed,
 * other tracks return early from entering and updating. Clips write themselves into currentShot,
 * and OnUpdate turns that shot and the blend weights into one call to DirectorCamera.
 */
#include "cutscene/camera/CameraTrack.h"

#include "base/Describe.h"
#include "cutscene/camera/CameraShotClip.h"
#include "cutscene/camera/CutsceneOverlay.h"

namespace cutscene {
namespace {

// Kept in the world's state and not in a track, because the tracks compete for it.
struct Driver {
  Ref<CameraTrack> current;
};

}  // namespace

void CameraTrack::Describe(TypeBuilder<CameraTrack>& type) {
  type.Base<CutsceneTrack>()
      .Field("startOffset", &CameraTrack::startOffset)
      .Field("endOffset", &CameraTrack::endOffset)
      .Field("blendIn", &CameraTrack::blendIn)
      .Field("blendOut", &CameraTrack::blendOut)
      .Field("ease", &CameraTrack::ease)
      .Field("letterboxBlend", &CameraTrack::letterboxBlend)
      .Field("damping", &CameraTrack::damping)
      .Field("exitCamera", &CameraTrack::exitCamera);
}

Ref<CameraTrack> CameraTrack::Current() { return WorldState<Driver>().current; }

void CameraTrack::SetStartTime(float value) { startOffset = Clamp(value, 0, CutsceneTrack::EndTime() / 2); }

void CameraTrack::SetEndTime(float value) {
  const float groupEnd = CutsceneTrack::EndTime();
  // In a group of 20 s, a value of 15 gives an offset of 5; a value of 4 would give 16 and is held
  // at 10.
  endOffset = Clamp(groupEnd - value, 0, groupEnd / 2);
}

float CameraTrack::BlendIn() const {
  // With the track at 0, the first shot at 2 and blendIn 1, this gives 3: the travel ends when the
  // shot is 1 s under way.
  return blendIn != 0 && firstShot ? firstShot->StartTime() - StartTime() + blendIn : 0;
}

float CameraTrack::BlendOut() const {
  // With the track ending at 20, the last shot at 18 and blendOut 1, this gives 3, so the way back
  // begins at 17.
  return blendOut != 0 && lastShot ? EndTime() - lastShot->EndTime() + blendOut : 0;
}

std::string CameraTrack::Info() const { return fmt::format("Blend in {} s, out {} s", blendIn, blendOut); }

void CameraTrack::OnEnter() {
  if (Current()) return;
  FindOuterShots();
  // Gives the camera a shot to travel to before the first clip has been entered.
  currentShot = firstShot;
  if (exitCamera) exitCamera->GetGameObject().SetActive(false);
  // Claiming the driver is the same in both directions; only the forward entry has to look up the
  // shots first.
  OnReverseEnter();
}

void CameraTrack::OnReverseEnter() {
  if (Current()) return;
  WorldState<Driver>().current = this;
  DirectorCamera::Enable();
}

void CameraTrack::OnExit() {
  // A track that did not get the driver must not switch the director off for the one that did.
  if (Current() != this) return;
  WorldState<Driver>().current = nullptr;
  DirectorCamera::Disable();
}

void CameraTrack::FindOuterShots() {
  firstShot = lastShot = nullptr;
  for (const Ref<CutsceneClip>& clip : Clips()) {
    const Ref<CameraShotClip> shot = clip.As<CameraShotClip>();
    if (!shot) continue;
    // Takes the first match for firstShot and the last for lastShot, so it relies on the clips
    // being in order of time.
    if (!firstShot && shot->StartTime() >= StartTime()) firstShot = shot;
    if (shot->EndTime() <= EndTime()) lastShot = shot;
  }
}

void CameraTrack::OnUpdate(float time) {
  if (Current() != this) return;
  if (letterboxBlend > 0)
    CutsceneOverlay::SetLetterbox(DirectableExtensions::GetWeight(*this, time, letterboxBlend));
  if (exitCamera) UpdateExitCamera(time);

  float weight = GetWeight(time);
  Ref<ShotCamera> from;
  const Ref<ShotCamera> to = currentShot ? currentShot->TargetShot() : nullptr;
  // The first shot is left out because the track's own blend-in already covers the way into it.
  if (to && currentShot->blendInEffect == ShotTransition::CameraBlend && currentShot != firstShot) {
    // The time counts from the track's start but the shot's start from the group's: track at 2,
    // time 5 and shot at 6 make 1 s into the shot.
    const float shotTime = StartTime() + time - currentShot->StartTime();
    if (shotTime <= currentShot->BlendIn() && currentShot->previousClip) {
      from = currentShot->previousClip->TargetShot();
      weight *= currentShot->GetClipWeight(shotTime);
    }
  }
  DirectorCamera::UpdateShot(from, to, ease, weight, damping);
}

// The blend-in starts from the camera that had the picture, so the swap waits until that is over.
void CameraTrack::UpdateExitCamera(float time) {
  const bool isBlendedIn = time > BlendIn();
  // A set savedGameCamera also marks that the swap has been made, so it happens once, and moving
  // back into the blend-in undoes it.
  if (isBlendedIn && !savedGameCamera) {
    savedGameCamera = DirectorCamera::GameCamera();
    DirectorCamera::SetGameCamera(exitCamera->GetGameObject().GetOrAddComponent<GameCameraProxy>());
  } else if (!isBlendedIn && savedGameCamera) {
    DirectorCamera::SetGameCamera(std::exchange(savedGameCamera, nullptr));
  }
}

}  // namespace cutscene
