/*
 * Fetches the running world's tween defaults from its world state.
 */
#include "tween/TweenDefaults.h"

#include "engine/scene/WorldState.h"

namespace tween {

TweenDefaults& TweenDefaults::Defaults() { return engine::WorldState<TweenDefaults>(); }

}  // namespace tween
