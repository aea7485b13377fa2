/*
 * Shows a ShotCamera from a clip on a CameraTrack, with the fade, dissolve and shake that go with
 * it. The animatable properties read and write the target shot itself, so the clip keeps no copy
 * of them. OnEnter makes the clip the track's current shot and remembers the one before, OnUpdate
 * redraws the effects from the clip's weight, and OnReverse restores what OnEnter replaced. The
 * CameraBlend transition is carried out by CameraTrack, which reads blendInEffect and
 * previousClip.
 */
#include "cutscene/camera/CameraShotClip.h"

#include "base/Describe.h"
#include "cutscene/camera/CameraTrack.h"
#include "cutscene/camera/CutsceneOverlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace cutscene {
namespace {

// Shared by Describe and OnAfterValidate, which switches the parameters on and off by the names
// they were registered under.
constexpr char kPosition[] = "position";
constexpr char kRotation[] = "rotation";
constexpr char kFieldOfView[] = "fieldOfView";

// These limits serve both the animated keys and SetFieldOfView, so a key cannot ask for a view
// that the setter would cut.
constexpr float kNarrowestView = 0.01f;
constexpr float kWidestView = 170;
/// Seconds in which a shake sets in, and dies down.
constexpr float kShakeRamp = 1;

}  // namespace

void Describe(TypeBuilder<ShotTransition>& type) {
  type.Enumerator("None", ShotTransition::None)
      .Enumerator("Fade", ShotTransition::Fade)
      .Enumerator("Dissolve", ShotTransition::Dissolve)
      .Enumerator("CameraBlend", ShotTransition::CameraBlend);
}

void CameraShotClip::Describe(TypeBuilder<CameraShotClip>& type) {
  type.Base<BlendedClip>()
      .Field("targetShot", &CameraShotClip::targetShot)
      .Field("blendInEffect", &CameraShotClip::blendInEffect)
      .Field("blendOutEffect", &CameraShotClip::blendOutEffect)
      .Field("shakeIntensity", &CameraShotClip::shakeIntensity)
      .Field("fadeOutColor", &CameraShotClip::fadeOutColor)
      .Field("fadeInColor", &CameraShotClip::fadeInColor);
  type.Property(kPosition, &CameraShotClip::Position, &CameraShotClip::SetPosition)
      .With(AnimatableAttribute());
  type.Property(kRotation, &CameraShotClip::Rotation, &CameraShotClip::SetRotation)
      .With(AnimatableAttribute());
  type.Property(kFieldOfView, &CameraShotClip::FieldOfView, &CameraShotClip::SetFieldOfView)
      .With(AnimatableAttribute{.min = kNarrowestView, .max = kWidestView});
  type.Property("extraValueA", &CameraShotClip::ExtraValueA, &CameraShotClip::SetExtraValueA)
      .With(AnimatableAttribute());
  type.Property("extraValueB", &CameraShotClip::ExtraValueB, &CameraShotClip::SetExtraValueB)
      .With(AnimatableAttribute());
}

void CameraShotClip::SetTargetShot(Ref<ShotCamera> shot) {
  // The exchange returns the old shot, so setting the same shot again keeps the keys.
  if (std::exchange(targetShot, shot) != shot) ResetParameters();
}

// The result of the cast is used without a test, so the clip's parent has to be a CameraTrack.
CameraTrack& CameraShotClip::Track() const { return *DirectableExtensions::Cast<CameraTrack>(Parent()); }

void CameraShotClip::SetPosition(Vector3 value) {
  if (targetShot) targetShot->SetLocalPosition(value);
}

void CameraShotClip::SetRotation(Vector3 value) {
  if (targetShot) targetShot->SetLocalEulerAngles(value);
}

void CameraShotClip::SetFieldOfView(float value) {
  if (targetShot) targetShot->SetFieldOfView(Clamp(value, kNarrowestView, kWidestView));
}

void CameraShotClip::SetExtraValueA(float value) {
  if (targetShot) targetShot->SetExtraValueA(std::max(value, 0.f));
}

void CameraShotClip::SetExtraValueB(float value) {
  if (targetShot) targetShot->SetExtraValueB(std::max(value, 0.f));
}

// What the shot's operator does, the keys must not.
void CameraShotClip::OnAfterValidate() {
  // The three are judged separately: a shot that only aims itself still takes keys for position
  // and field of view. Without a target shot all three stay enabled.
  SetParameterEnabled(kPosition, !(targetShot && targetShot->HasPositionControl()));
  SetParameterEnabled(kRotation, !(targetShot && targetShot->HasAimControl()));
  SetParameterEnabled(kFieldOfView, !(targetShot && targetShot->HasZoomControl()));
}

void CameraShotClip::OnTimelineEntered() {
  if (CanFrame()) targetShot->UpdateFramingNow(*this);
}

// Outside the clip too, so that the subject is in frame when the cut comes.
void CameraShotClip::OnTimelineSampled(float /*time*/, float /*previousTime*/) {
  if (CanFrame()) targetShot->UpdateFraming(*this);
}

void CameraShotClip::OnEnter() {
  // The shot's camera takes over the layers of the render camera, so that its picture, when a
  // dissolve renders it to a texture, shows the same layers.
  targetShot->Cam().SetCullingMask(DirectorCamera::RenderCamera().CullingMask());
  // The clip before is needed by the dissolve, by the track's camera blend and by OnReverse.
  // Nothing clears currentShot when this clip ends, which is why the shot lasts until another clip
  // is entered.
  previousClip = std::exchange(Track().currentShot, this);
  // Read before the line below clears it, so that going back over the start can restore it.
  savedFadeColor = CutsceneOverlay::Elements().fadeColor;
  CutsceneOverlay::SetFadeColor(Color::Clear());
}

void CameraShotClip::OnUpdate(float time, float previousTime) {
  // An unchanged time means that the scene stands still, and then the camera must not shake.
  if (shakeIntensity > 0 && time != previousTime)
    DirectorCamera::Shake(shakeIntensity, GetClipWeight(time, kShakeRamp));
  UpdateFades(time);
  if (blendInEffect == ShotTransition::Dissolve && previousClip && previousClip->targetShot)
    UpdateDissolve(time);
}

void CameraShotClip::UpdateFades(float time) const {
  const bool fadesIn = blendInEffect == ShotTransition::Fade;
  const bool fadesOut = blendOutEffect == ShotTransition::Fade;
  const bool isBeginning = time <= BlendIn();
  const bool isEnding = time >= Length() - BlendOut();
  // Runs against the weight: the colour is opaque at weight 0, half transparent at 0.5 and gone at
  // 1.
  const float alpha = Easing::Ease(EaseType::QuadInOut, 1.f, 0.f, GetClipWeight(time));

  // The ending is tested first, so it wins where the blends overlap. With two fades, a length of 3
  // and blends of 2 each, the fade-out takes over from second 1.
  if (fadesOut && isEnding) {
    CutsceneOverlay::SetFadeColor(fadeOutColor.WithAlpha(alpha));
  } else if (fadesIn && isBeginning) {
    CutsceneOverlay::SetFadeColor(fadeInColor.WithAlpha(alpha));
  } else if ((fadesIn || fadesOut) && !isBeginning && !isEnding) {
    // An update seldom lands exactly on the edge of a blend, so a trace of colour could remain
    // without this. A clip without fades leaves the overlay alone.
    CutsceneOverlay::SetFadeColor(Color::Clear());
  }
}

void CameraShotClip::UpdateDissolve(float time) const {
  // Done on each update past the blend, so the picture goes away even if the time jumps over the
  // blend's end.
  if (time > BlendIn()) return CutsceneOverlay::SetScreenTexture(nullptr, 0);
  // The shot before is rendered anew at each update, so it keeps moving while it dissolves.
  CutsceneOverlay::SetScreenTexture(
      previousClip->targetShot->RenderToTexture(Screen::Width(), Screen::Height()),
      Easing::Ease(EaseType::QuadInOut, 0.f, 1.f, GetClipWeight(time)));
}

void CameraShotClip::OnReverse() {
  CutsceneOverlay::SetFadeColor(savedFadeColor);
  CutsceneOverlay::SetScreenTexture(nullptr, 0);
  Track().currentShot = previousClip;
}

}  // namespace cutscene
