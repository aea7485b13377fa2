#pragma once

#include <vector>

#include "util/Util.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace util {

/// Flips through sprites on the image beside it, in scaled time and at most one a frame.
class SpriteFrameAnimator : public Behaviour {
 public:
  static void Describe(TypeBuilder<SpriteFrameAnimator>& type);

  std::vector<Ref<Sprite>> frames;
  float framesPerSecond = 5;
  /// Whether it plays each time it is enabled.
  bool autoPlay = false;
  bool loop = false;

  void Play();
  void PlayBackward();
  void Pause() { playing = false; }
  void Resume() { playing = true; }
  void PlayFromStart();
  void StopAtStart();

  /// At the sprite's own size. Playing goes on from where it was.
  void ShowFrame(int index);
  int FrameCount() const { return static_cast<int>(frames.size()); }
  bool IsPlaying() const { return playing; }

 protected:
  void Awake() override;
  void OnEnable() override { autoPlay ? Play() : Pause(); }

 private:
  void Update() override;

  Ref<Image> image;
  int currentFrame = 0;
  float frameTimer = 0;
  bool playing = false;
  bool forward = true;
};

}  // namespace util
