#pragma once

#include <SDL2/SDL.h>

namespace engine {

/// Puts a key, a mouse button, a turn of the wheel or typed text into the `InputQueue`; ignores other events.
void QueueKeysAndWheel(const SDL_Event& event);

}  // namespace engine
