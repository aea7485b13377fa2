/*
 * Finds what a film of stills shows at a given time by adding up their durations in order.
 */
#include "engine/video/VideoClip.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VideoClip& VideoClip::Create(std::string name, std::vector<Still> stills, Ref<AudioClip> sound) {
  VideoClip& clip = CreateObject<VideoClip>();
  clip.SetName(std::move(name));
  clip.stills = std::move(stills);
  clip.sound = sound;
  return clip;
}

float VideoClip::Length() const {
  float length = 0;
  for (const Still& still : stills) length += still.seconds;
  return length;
}

// With stills of 2 and 3 seconds, time 2.5 is 0.5 seconds into the second; a fade of 1 second then
// gives alpha 0.5. Time 2 exactly already belongs to the second still. A fade of 0 gives alpha 1
// without dividing.
VideoClip::Moment VideoClip::At(double time) const {
  if (stills.empty()) return {};
  size_t index = 0;
  auto age = static_cast<float>(std::max(time, 0.0));
  while (index + 1 < stills.size() && age >= stills[index].seconds) age -= stills[index++].seconds;
  const Still& still = stills[index];
  return {static_cast<int>(index), age < still.fade ? age / still.fade : 1};
}

double VideoClip::StartOf(int index) const {
  double start = 0;
  for (int i = 0; i < index && i < static_cast<int>(stills.size()); ++i) start += stills[i].seconds;
  return start;
}

}  // namespace engine
