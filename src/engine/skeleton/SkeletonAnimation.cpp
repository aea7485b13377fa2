/*
 * Connects a skeleton to the world's rendering. `ArtToWorld` turns art pixels into world
 * positions, and both the bounds and the drawing go through it, so they agree on where the figure
 * is.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "base/Describe.h"

namespace engine {

void SkeletonRenderer::Describe(TypeBuilder<SkeletonRenderer>& type) {
  DescribeSkeleton(type.Base<Renderer>());
}

Matrix4x4 SkeletonRenderer::ArtToWorld() {
  // The pixel scale applies first: at 100 pixels per unit, x = 250 becomes 2.5 before the object's
  // own transform.
  return GetTransform().LocalToWorldMatrix() *
         Matrix4x4::Scale(Vector3::One() / GetSkeleton()->Data().pixelsPerUnit);
}

Bounds SkeletonRenderer::GetBounds() {
  if (!IsValid()) return Renderer::GetBounds();
  const Matrix4x4 artToWorld = ArtToWorld();
  std::optional<Bounds> bounds;
  for (const SkeletonQuad& quad : GetSkeleton()->Quads()) {
    for (const Vector2 corner : quad.corners) {
      const Vector3 point = artToWorld.MultiplyPoint(corner);
      // Starts the box at the first corner; starting from a default box could take in the world's
      // origin as well.
      if (!bounds) bounds.emplace(point, Vector3::Zero());
      bounds->Encapsulate(point);
    }
  }
  return bounds.value_or(Renderer::GetBounds());
}

void SkeletonRenderer::Draw(DrawContext& context) {
  if (!IsValid()) return;
  const Ref<Material>* replacement = customMaterialOverride.Find(Ref<Material>(SharedMaterial()));
  // A key whose replacement is null counts as not overridden.
  DrawSkeleton(context, ArtToWorld(),
               {.material = replacement && *replacement ? **replacement : SharedMaterial()});
}

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
  DescribePlayer(type.Base<SkeletonRenderer>());
}

}  // namespace engine
