#pragma once

#include "engine/Engine.h"

/// The sequencer that plays story scenes. A `CutscenePlayer` moves a time over its groups, their tracks and
/// their clips, and each of those hears when the time enters, crosses or leaves it.
namespace cutscene {

using namespace engine;

class CameraTrack;
class CutsceneClip;
class CutsceneGroup;
class CutscenePlayer;
class CutsceneTrack;
class DirectorGroup;

}  // namespace cutscene
