#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// From silence to the source's present volume, or back. Ends early when the source is gone.
Routine AudioFadeRoutine(Ref<AudioSource> source, bool fadeIn, float seconds);

}  // namespace game
