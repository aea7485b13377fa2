/*
 * Copies another picture's batches and corners behind this one's, scaled to this area, with the
 * material's tint and grayscale worked into them.
 */
#include "engine/render/Picture.h"

#include <algorithm>

namespace engine {

void Picture::Append(const Picture& other, Ref<Material> material) {
  if (other.batches.empty()) return;
  const Shading shading(material);
  const Vector2 stretch(Area().width / other.width, Area().height / other.height);
  for (Batch batch : other.batches) {
    // The offset needs the corner count from before the other corners are added: with 30 here, a
    // batch that began at 6 begins at 36.
    batch.firstCorner += corners.size();
    batch.clip = {Vector2::Scale(batch.clip.Position(), stretch), Vector2::Scale(batch.clip.Size(), stretch)};
    batch.magnification *= std::max(stretch.x, stretch.y);
    batch.grayscale |= shading.grayscale;
    batches.push_back(batch);
  }
  for (const Corner& corner : other.corners) {
    corners.push_back({Vector2::Scale(corner.position, stretch), corner.uv, shading.Shade(corner.color)});
  }
}

Shading::Shading(Ref<Material> material) {
  if (!material) return;
  tint = material->GetColor();
  if (const Ref<Shader> shader = material->GetShader()) {
    grayscale = shader->grayscale;
    additive = shader->blend == BlendMode::Additive;
  }
}

Color Shading::Shade(Color color) const {
  color *= tint;
  // Gray is taken after the tint, so a coloured tint changes only the brightness.
  if (grayscale) color.r = color.g = color.b = color.Grayscale();
  return color;
}

}  // namespace engine
