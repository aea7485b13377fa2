#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class Sprite;

/// A film of still pictures.
class VideoClip : public Object {
 public:
  struct Still {
    Ref<Sprite> image;
    /// How long it is shown, its fade included.
    float seconds = 0;
    /// The seconds in which it appears over the still before it, or over black.
    float fade = 0;
  };

  static VideoClip& Create(std::string name, std::vector<Still> stills);

  const std::vector<Still>& Stills() const { return stills; }
  /// In seconds.
  float Length() const;

 private:
  std::vector<Still> stills;
};

}  // namespace engine
