/*
 * Plays a clip of stills as a small state machine that `Step` moves along while the player is
 * enabled. `Play` and `Prepare` just record a request; later steps go from preparing to prepared
 * to playing, and back to prepared at the end. The clock in `time` decides the picture, which
 * `ShowPicture` paints into a texture or `Draw` places before a camera, depending on the render
 * mode. `SyncSound` makes the audio source follow when playback starts, pauses, resumes or stops.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Numbers.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/StepList.h"

namespace engine {
namespace {

template <auto step>
using Players = StepList<VideoPlayer, FrameStep::Media, step>;

/// Ahead of the near plane and short of the far one, so that the picture is not clipped away.
constexpr float kPlaneInset = 0.01f;

void DrawStill(const VideoClip::Still& still, float alpha, Picture& picture) {
  if (!still.image) return;
  DrawContext(picture).DrawQuad(
      picture.Area(), still.image->Uv(), {},
      {.texture = still.image->GetTexture(), .tint = Color::White().WithAlpha(alpha)});
}

// A still without an image has size zero, which `FittedShare` answers with the whole view.
Vector2 PictureSize(const VideoClip& clip, int index) {
  const Ref<Sprite>& image = clip.Stills()[index].image;
  return image ? Vector2(image->GetRect().width, image->GetRect().height) : Vector2();
}

/// The share of the view's width and height that a picture of `size` takes.
Vector2 FittedShare(VideoAspectRatio mode, Vector2 size, Vector2 view) {
  if (size.x <= 0 || size.y <= 0 || view.x <= 0 || view.y <= 0) return Vector2::One();
  // A picture of 1600 by 800 in a view of 800 by 800 has fits of 0.5 and 1. `FitInside` takes 0.5
  // and gives the share (1, 0.5), leaving bands above and below. `FitOutside` takes 1 and gives
  // (2, 1), so the sides run out of view.
  const float widthFit = view.x / size.x;
  const float heightFit = view.y / size.y;
  float scale = 1;
  switch (mode) {
    case VideoAspectRatio::Stretch: return Vector2::One();
    case VideoAspectRatio::NoScaling: scale = 1; break;
    case VideoAspectRatio::FitVertically: scale = heightFit; break;
    case VideoAspectRatio::FitHorizontally: scale = widthFit; break;
    case VideoAspectRatio::FitInside: scale = std::min(widthFit, heightFit); break;
    case VideoAspectRatio::FitOutside: scale = std::max(widthFit, heightFit); break;
  }
  return {size.x * scale / view.x, size.y * scale / view.y};
}

}  // namespace

void Describe(TypeBuilder<VideoRenderMode>& type) {
  type.Enumerator("CameraFarPlane", VideoRenderMode::CameraFarPlane)
      .Enumerator("CameraNearPlane", VideoRenderMode::CameraNearPlane)
      .Enumerator("RenderTexture", VideoRenderMode::RenderTexture);
}

void Describe(TypeBuilder<VideoAspectRatio>& type) {
  type.Enumerator("NoScaling", VideoAspectRatio::NoScaling)
      .Enumerator("FitVertically", VideoAspectRatio::FitVertically)
      .Enumerator("FitHorizontally", VideoAspectRatio::FitHorizontally)
      .Enumerator("FitInside", VideoAspectRatio::FitInside)
      .Enumerator("FitOutside", VideoAspectRatio::FitOutside)
      .Enumerator("Stretch", VideoAspectRatio::Stretch);
}

void Describe(TypeBuilder<VideoAudioOutputMode>& type) {
  type.Enumerator("None", VideoAudioOutputMode::None)
      .Enumerator("AudioSource", VideoAudioOutputMode::AudioSource);
}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
  type.Base<Behaviour>()
      .Field("clip", &VideoPlayer::clip)
      .Field("targetTexture", &VideoPlayer::targetTexture)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("renderMode", &VideoPlayer::renderMode)
      .Field("targetCamera", &VideoPlayer::targetCamera)
      .Field("targetCameraAlpha", &VideoPlayer::targetCameraAlpha)
      .Field("aspectRatio", &VideoPlayer::aspectRatio)
      .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
      .Field("audioSource", &VideoPlayer::audioSource)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed);
}

void VideoPlayer::SetClip(Ref<VideoClip> value) {
  // Stops while `clip` is still the old one, because `SyncSound` looks at the clip's sound. After
  // a change to a silent clip it would return early and leave the old sound running. Setting the
  // same clip again does not interrupt it.
  if (value != clip) Stop();
  clip = value;
}

void VideoPlayer::SetTargetAudioSource(int track, Ref<AudioSource> source) {
  if (track != 0) throw ArgumentError(fmt::format("A video has one sound track, not a track {}", track));
  audioSource = source;
}

void VideoPlayer::SetPlaybackSpeed(float value) {
  // Zero is allowed and holds the picture where it is.
  if (value < 0) throw ArgumentError(fmt::format("A video does not play backwards, at {}", value));
  playbackSpeed = value;
}

void VideoPlayer::SetTime(double value) {
  time = std::clamp(value, 0.0, Length());
  // `ShowPicture` relies on a clip with at least one still, so that is checked here. In the camera
  // modes nothing needs repainting, as `Draw` reads the time itself.
  if (clip && !clip->Stills().empty()) ShowPicture();
  if (clip && clip->Sound() && audioSource && audioOutputMode == VideoAudioOutputMode::AudioSource) {
    audioSource->SetPlaybackTime(static_cast<float>(time));
  }
}

int VideoPlayer::Frame() const { return clip ? clip->At(time).index : -1; }

// A frame is a still, so the time jumps to where that still begins. Negative numbers give the
// first one, and numbers past the last give the end of the clip.
void VideoPlayer::SetFrame(int value) {
  if (clip) SetTime(clip->StartOf(std::max(value, 0)));
}

// A player that is already prepared goes through preparing again and raises `prepareCompleted`
// once more. While playing or paused, the call does nothing.
void VideoPlayer::Prepare() {
  if (phase != Phase::Playing) Enter(Phase::Preparing);
}

// A paused player is still in the playing phase, so it resumes at once, without another `started`
// event. Otherwise the wish is recorded, and an idle player has to be prepared first.
void VideoPlayer::Play() {
  if (paused) {
    paused = false;
    SyncSound(true);
    return;
  }
  if (playWanted) return;
  playWanted = true;
  Enter(phase == Phase::Idle ? Phase::Preparing : phase);
}

void VideoPlayer::Pause() {
  if (phase != Phase::Playing) return;
  paused = true;
  SyncSound(false);
}

void VideoPlayer::Stop() {
  // Has to come before the phase is reset, which would hide that a sound may be running.
  if (phase == Phase::Playing) SyncSound(false);
  playWanted = false;
  paused = false;
  phase = Phase::Idle;
  time = 0;
}

void VideoPlayer::OnEnable() {
  Players<&VideoPlayer::Step>::Join(*this);
  if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() {
  // Stopping also sets the time to 0, so a player that is enabled again does not continue where it
  // was.
  Stop();
  Players<&VideoPlayer::Step>::Leave(*this);
}

// Noting the frame makes `Step` wait for a later one, so the caller can still add listeners after
// asking.
void VideoPlayer::Enter(Phase next) {
  phase = next;
  lastRequestFrame = Time::FrameCount();
}

// Makes at most one change of phase a call. With a step each frame, `Play` on an idle player in
// frame 10 leads to `prepareCompleted` in frame 11 and `started` in frame 12, and the clock first
// moves in frame 13. Each event is raised last, after the state is settled, so what a listener
// does by calling `Play` or `Stop` is not overwritten.
void VideoPlayer::Step() {
  if (phase == Phase::Idle || lastRequestFrame == Time::FrameCount()) return;

  if (!clip || clip->Stills().empty()) {
    // Going idle first keeps the error from being raised again on the next step.
    Stop();
    RaiseGuarded(errorReceived, *this, std::string("The video player has no clip to play"));
  } else if (phase == Phase::Preparing) {
    phase = Phase::Prepared;
    RaiseGuarded(prepareCompleted, *this);
  } else if (phase == Phase::Playing) {
    if (paused) return;
    // Unscaled time, so slowing or halting the game's clock does not slow the film.
    time += Time::UnscaledDeltaTime() * playbackSpeed;
    ShowPicture();
    if (time < clip->Length()) return;
    time = clip->Length();
    // Prepared rather than idle, because `OrderIn` hides an idle player and the last picture is to
    // stay in front of the camera. `playWanted` must be cleared too, or the next step would start
    // playback again.
    phase = Phase::Prepared;
    playWanted = false;
    RaiseGuarded(loopPointReached, *this);
  } else if (playWanted) {
    phase = Phase::Playing;
    ShowPicture();
    SyncSound(true);
    RaiseGuarded(started, *this);
  }
}

void VideoPlayer::SyncSound(bool playing) const {
  if (!clip || !clip->Sound() || !audioSource || audioOutputMode != VideoAudioOutputMode::AudioSource) return;
  if (!playing) {
    audioSource->Pause();
    return;
  }
  if (audioSource->Clip() != clip->Sound()) audioSource->SetClip(clip->Sound());
  audioSource->SetPlaybackTime(static_cast<float>(time));
  // Resumes a paused source; one that was not started, or has run out, is still silent after this
  // and needs `Play`.
  audioSource->UnPause();
  if (!audioSource->IsPlaying()) audioSource->Play();
}

// The clip must have stills, as the moment's index goes straight into the list. Stills fill the
// whole texture here; `aspectRatio` counts only in `Draw`.
void VideoPlayer::ShowPicture() const {
  if (!targetTexture || renderMode != VideoRenderMode::RenderTexture) return;
  const auto& stills = clip->Stills();
  const VideoClip::Moment moment = clip->At(time);
  const auto picture =
      std::make_shared<Picture>(Picture{.width = targetTexture->Width(), .height = targetTexture->Height()});
  // Black lies beneath, so the first still fades in from it and a still without an image does not
  // leave the area unpainted.
  DrawContext(*picture).DrawQuad(picture->Area(), {}, {}, {.tint = Color::Black()});
  // The previous still is drawn in full under the new one, so an alpha of 0.25 shows a quarter of
  // the new and three quarters of the old.
  if (moment.alpha < 1 && moment.index > 0) DrawStill(stills[moment.index - 1], 1, *picture);
  DrawStill(stills[moment.index], moment.alpha, *picture);
  targetTexture->SetContent(picture);
}

// No order means nothing to draw for this camera. `Draw` uses the clip and its stills unchecked
// and relies on these conditions.
std::optional<DrawOrder> VideoPlayer::OrderIn(const Camera* camera) {
  if (renderMode == VideoRenderMode::RenderTexture || !camera || camera != targetCamera.Get() ||
      !IsActiveAndEnabled() || phase == Phase::Idle || !clip || clip->Stills().empty()) {
    return std::nullopt;
  }
  const bool front = renderMode == VideoRenderMode::CameraNearPlane;
  return DrawOrder{front ? kIntMax : kIntMin, 0, camera->GetTransform().Position()};
}

void VideoPlayer::Draw(DrawContext& context) {
  const Camera& camera = *context.GetCamera();
  const bool front = renderMode == VideoRenderMode::CameraNearPlane;
  // The inset is a length at the near plane and a share at the far one: planes at 0.3 and 1000
  // give distances of 0.31 and 990.
  const float distance =
      front ? camera.NearClipPlane() + kPlaneInset : camera.FarClipPlane() * (1 - kPlaneInset);
  const VideoClip::Moment moment = clip->At(time);
  const Rect pixels = camera.PixelRect();
  const auto drawStill = [&](int index, float alpha) {
    const VideoClip::Still& still = clip->Stills()[index];
    if (!still.image) return;
    const Vector2 share = FittedShare(aspectRatio, PictureSize(*clip, index), {pixels.width, pixels.height});
    const Rect uv = still.image->Uv();
    // Centred in the view, whose coordinates run from 0 to 1. A share of 0.5 spans 0.25 to 0.75,
    // and a share of 2 spans -0.5 to 1.5.
    const Vector2 low = {0.5f - share.x / 2, 0.5f - share.y / 2};
    const Vector2 high = {0.5f + share.x / 2, 0.5f + share.y / 2};
    const Color32 tint = Color::White().WithAlpha(alpha * targetCameraAlpha);
    const Vertex corners[] = {
        {camera.ViewportToWorldPoint({low.x, low.y, distance}), {uv.XMin(), uv.YMin()}, tint},
        {camera.ViewportToWorldPoint({high.x, low.y, distance}), {uv.XMax(), uv.YMin()}, tint},
        {camera.ViewportToWorldPoint({high.x, high.y, distance}), {uv.XMax(), uv.YMax()}, tint},
        {camera.ViewportToWorldPoint({low.x, high.y, distance}), {uv.XMin(), uv.YMax()}, tint}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    // The corners are already in world space, hence the identity matrix.
    context.Draw(corners, indices, Matrix4x4::Identity(), {.texture = still.image->GetTexture()});
  };
  if (moment.alpha < 1 && moment.index > 0) drawStill(moment.index - 1, 1);
  drawStill(moment.index, moment.alpha);
}

}  // namespace engine
