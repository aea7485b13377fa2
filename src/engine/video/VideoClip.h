#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class AudioClip;
class Sprite;

/// A film of still pictures, with a sound if it has one.
class VideoClip : public Object {
 public:
  struct Still {
    Ref<Sprite> image;
    /// How long it is shown, its fade included.
    float seconds = 0;
    /// The seconds in which it appears over the still before it, or over black.
    float fade = 0;
  };

  /// What shows at a time.
  struct Moment {
    /// -1 for none: the clip has no stills.
    int index = -1;
    /// Of the still over the one before it.
    float alpha = 1;
  };

  static VideoClip& Create(std::string name, std::vector<Still> stills, Ref<AudioClip> sound = nullptr);

  const std::vector<Still>& Stills() const { return stills; }
  Ref<AudioClip> Sound() const { return sound; }
  /// In seconds.
  float Length() const;
  /// Before the start, the first still; after the end, the last.
  Moment At(double time) const;
  /// When a still begins; a still beyond the last begins at the end.
  double StartOf(int index) const;

 private:
  std::vector<Still> stills;
  Ref<AudioClip> sound;
};

}  // namespace engine
