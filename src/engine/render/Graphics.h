#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine::Graphics {

/// Replaces the content of `destination` with `source`, stretched over it.
void Blit(Texture& source, RenderTexture& destination, Ref<Material> material = {});

}  // namespace engine::Graphics
