#pragma once

namespace engine {

/// Teaches the asset layer the files of images, sprites, shaders and materials.
void RegisterRenderImporters();

}  // namespace engine
