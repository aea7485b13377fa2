#include "engine/video/VideoTypes.h"

#include "base/Describe.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes() { RegisterTypes<VideoClip, VideoPlayer>(); }

}  // namespace engine
