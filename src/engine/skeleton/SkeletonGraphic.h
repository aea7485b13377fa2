#pragma once

#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// An animated skeleton on a canvas. Its origin is at the rectangle's pivot, and a pixel of its art is a unit
/// of the canvas; the rectangle's size matters only to the pointer.
class SkeletonGraphic : public MaskableGraphic, public SkeletonPlayer {
 public:
  static void Describe(TypeBuilder<SkeletonGraphic>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawContext& context, const Matrix4x4& localToWorld, Paint paint) override;
};

}  // namespace engine
