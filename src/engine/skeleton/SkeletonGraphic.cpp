/*
 * Joins a canvas graphic to a skeleton player: enabling the graphic starts the player's frame
 * steps, disabling it stops them, and drawing passes the skeleton a tinted paint.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "base/Describe.h"

namespace engine {

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic>& type) {
  DescribeSkeleton(type.Base<MaskableGraphic>());
  DescribePlayer(type);
}

void SkeletonGraphic::OnEnable() {
  MaskableGraphic::OnEnable();
  StartAnimating();
}

void SkeletonGraphic::OnDisable() {
  StopAnimating();
  MaskableGraphic::OnDisable();
}

void SkeletonGraphic::Draw(DrawContext& context, const Matrix4x4& localToWorld, Paint paint) {
  paint.tint *= GetColor();
  DrawSkeleton(context, localToWorld, paint);
}

}  // namespace engine
