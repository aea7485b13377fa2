#include "engine/video/VideoClip.h"

namespace engine {

VideoClip& VideoClip::Create(std::string name, std::vector<Still> stills) {
  VideoClip& clip = CreateObject<VideoClip>();
  clip.SetName(std::move(name));
  clip.stills = std::move(stills);
  return clip;
}

float VideoClip::Length() const {
  float length = 0;
  for (const Still& still : stills) length += still.seconds;
  return length;
}

}  // namespace engine
