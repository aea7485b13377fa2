#pragma once

#include "engine/Engine.h"

namespace app {

using namespace engine;

}  // namespace app
