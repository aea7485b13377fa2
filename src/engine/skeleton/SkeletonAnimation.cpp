#include "engine/skeleton/SkeletonAnimation.h"

#include "base/Describe.h"

namespace engine {

void SkeletonRenderer::Describe(TypeBuilder<SkeletonRenderer>& type) {
  DescribeSkeleton(type.Base<Renderer>());
}

Matrix4x4 SkeletonRenderer::ArtToWorld() {
  return GetTransform().LocalToWorldMatrix() *
         Matrix4x4::Scale(Vector3::One() / GetSkeleton()->Data().pixelsPerUnit);
}

void SkeletonRenderer::Draw(DrawContext& context) {
  if (IsValid()) DrawSkeleton(context, ArtToWorld(), {.material = SharedMaterial()});
}

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
  DescribePlayer(type.Base<SkeletonRenderer>());
}

}  // namespace engine
