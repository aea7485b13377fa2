/*
 * Steps an image through a list of sprites, forwards or backwards. The play methods only set
 * flags; Update does the stepping once more than 1 / framesPerSecond has built up. ShowFrame
 * changes the picture but not currentFrame, so stepping ignores it.
 */
#include "util/ui/SpriteFrameAnimator.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace util {

void SpriteFrameAnimator::Describe(TypeBuilder<SpriteFrameAnimator>& type) {
  type.Base<Behaviour>()
      .Field("frames", &SpriteFrameAnimator::frames)
      .Field("framesPerSecond", &SpriteFrameAnimator::framesPerSecond)
      .Field("autoPlay", &SpriteFrameAnimator::autoPlay)
      .Field("loop", &SpriteFrameAnimator::loop);
}

void SpriteFrameAnimator::Awake() { image = GetComponent<Image>(); }

void SpriteFrameAnimator::Play() {
  playing = true;
  forward = true;
}

void SpriteFrameAnimator::PlayBackward() {
  playing = true;
  forward = false;
}

void SpriteFrameAnimator::PlayFromStart() {
  StopAtStart();
  Play();
}

void SpriteFrameAnimator::StopAtStart() {
  currentFrame = 0;
  ShowFrame(0);
  playing = false;
}

void SpriteFrameAnimator::ShowFrame(int index) {
  image->SetSprite(At(frames, index));
  image->SetNativeSize();
}

void SpriteFrameAnimator::Update() {
  if (!playing || frames.empty()) return;
  frameTimer += Time::DeltaTime();
  if (!(frameTimer > 1 / framesPerSecond)) return;
  frameTimer = 0;

  const int next = currentFrame + (forward ? 1 : -1);
  // With 4 frames, a step from 3 leads to 4: looping wraps it to 0, otherwise playing stops and
  // currentFrame stays 3. Play would then stop again at its next step, so a replay needs
  // PlayFromStart.
  playing = loop || HasIndex(frames, next);
  if (!playing) return;
  currentFrame = next >= FrameCount() ? 0 : next < 0 ? FrameCount() - 1 : next;
  ShowFrame(currentFrame);
}

}  // namespace util
