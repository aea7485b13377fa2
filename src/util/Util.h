#pragma once

#include "engine/Engine.h"
#include "engine/scene/World.h"

/// Helpers that know the engine, but nothing of this game.
namespace util {
using namespace engine;
}
