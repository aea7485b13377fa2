#include "engine/render/Graphics.h"

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace engine::Graphics {

void Blit(Texture& source, RenderTexture& destination, Ref<Material> material) {
  const auto picture = std::make_shared<Picture>(Picture{destination.Width(), destination.Height()});
  if (const auto* drawn = dynamic_cast<RenderTexture*>(&source)) {
    // Its triangles are copied, since the source may be drawn into again.
    if (drawn->Content()) picture->Append(*drawn->Content(), material);
  } else {
    DrawContext(*picture).DrawQuad(picture->Area(), {0, 0, 1, 1}, {},
                                   {.texture = source, .material = material});
  }
  destination.SetContent(picture);
}

}  // namespace engine::Graphics
