#include "engine/video/VideoPlayer.h"

#include "base/Describe.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/StepList.h"

namespace engine {
namespace {

template <auto step>
using Players = StepList<VideoPlayer, FrameStep::Media, step>;

void DrawStill(const VideoClip::Still& still, float alpha, Picture& picture) {
  if (!still.image) return;
  DrawContext(picture).DrawQuad(
      picture.Area(), still.image->Uv(), {},
      {.texture = still.image->GetTexture(), .tint = Color::White().WithAlpha(alpha)});
}

}  // namespace

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
  type.Base<Behaviour>()
      .Field("clip", &VideoPlayer::clip)
      .Field("targetTexture", &VideoPlayer::targetTexture)
      .Field("playOnAwake", &VideoPlayer::playOnAwake);
}

void VideoPlayer::SetClip(Ref<VideoClip> value) {
  if (value != clip) Stop();
  clip = value;
}

void VideoPlayer::Prepare() {
  if (phase != Phase::Playing) Enter(Phase::Preparing);
}

void VideoPlayer::Play() {
  if (playWanted) return;
  playWanted = true;
  Enter(phase == Phase::Idle ? Phase::Preparing : phase);
}

void VideoPlayer::Stop() {
  playWanted = false;
  phase = Phase::Idle;
}

void VideoPlayer::OnEnable() {
  Players<&VideoPlayer::Step>::Join(*this);
  if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() {
  Stop();
  Players<&VideoPlayer::Step>::Leave(*this);
}

void VideoPlayer::Enter(Phase next) {
  phase = next;
  lastRequestFrame = Time::FrameCount();
}

void VideoPlayer::Step() {
  if (phase == Phase::Idle || lastRequestFrame == Time::FrameCount()) return;

  if (!clip || clip->Stills().empty()) {
    Stop();
    RaiseGuarded(errorReceived, *this, std::string("The video player has no clip to play"));
  } else if (phase == Phase::Preparing) {
    phase = Phase::Prepared;
    RaiseGuarded(prepareCompleted, *this);
  } else if (phase == Phase::Playing) {
    time += Time::UnscaledDeltaTime();
    ShowPicture();
    if (time < clip->Length()) return;
    phase = Phase::Prepared;
    playWanted = false;
    RaiseGuarded(loopPointReached, *this);
  } else if (playWanted) {
    phase = Phase::Playing;
    time = 0;
    ShowPicture();
    RaiseGuarded(started, *this);
  }
}

void VideoPlayer::ShowPicture() const {
  if (!targetTexture) return;
  const auto& stills = clip->Stills();
  size_t index = 0;
  auto age = static_cast<float>(time);
  while (index + 1 < stills.size() && age >= stills[index].seconds) age -= stills[index++].seconds;
  const float alpha = age < stills[index].fade ? age / stills[index].fade : 1;

  const auto picture =
      std::make_shared<Picture>(Picture{.width = targetTexture->Width(), .height = targetTexture->Height()});
  DrawContext(*picture).DrawQuad(picture->Area(), {}, {}, {.tint = Color::Black()});
  if (alpha < 1 && index > 0) DrawStill(stills[index - 1], 1, *picture);
  DrawStill(stills[index], alpha, *picture);
  targetTexture->SetContent(picture);
}

}  // namespace engine
