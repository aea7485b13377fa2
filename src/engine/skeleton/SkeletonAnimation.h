#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

/// Shows a skeleton in the world. It is its object's `Renderer`, so sorting is set here.
class SkeletonRenderer : public Renderer, public virtual SkeletonHolder {
 public:
  static void Describe(TypeBuilder<SkeletonRenderer>& type);

  /// From the pixels of the art, in which bones are placed, to the world. Throws when not valid.
  Matrix4x4 ArtToWorld();

  Bounds GetBounds() override;
  void Draw(DrawContext& context) override;

  /// Materials the skeleton draws with in place of others: where it would draw with a key, it draws with
  /// that key's value.
  OrderedMap<Ref<Material>, Ref<Material>>& CustomMaterialOverride() { return customMaterialOverride; }

 private:
  OrderedMap<Ref<Material>, Ref<Material>> customMaterialOverride;
};

/// An animated skeleton in the world.
///
///   figure.State()->SetAnimation(0, "victory", false);
///   figure.State()->complete.Add({this, &Podium::OnAnimationComplete});
class SkeletonAnimation : public SkeletonRenderer, public SkeletonPlayer {
 public:
  static void Describe(TypeBuilder<SkeletonAnimation>& type);

 private:
  void OnEnable() override { StartAnimating(); }
  void OnDisable() override { StopAnimating(); }
};

}  // namespace engine
