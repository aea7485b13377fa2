/*
 * Passes the address to SDL and logs SDL's own error text if that fails.
 */
#include "engine/application/Desktop.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "base/Log.h"

namespace engine {

void OpenOnDesktop(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) base::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
