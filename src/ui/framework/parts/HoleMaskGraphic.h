#pragma once

#include "core/Game.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Covers its rectangle in one colour and takes the pointer there, except for a hole around a target. The
/// hole is drawn where the target was last measured; the pointer passes where the target is now.
class HoleMaskGraphic : public MaskableGraphic, public ICanvasRaycastFilter {
 public:
  static void Describe(TypeBuilder<HoleMaskGraphic>& type);

  /// Null closes the hole.
  void SetTarget(Ref<RectTransform> newTarget);
  /// Measures the target again.
  void MarkForRefresh();
  /// The same, if it has not been measured since the last change.
  void RefreshHole();
  /// The hole's lower left and upper right corners, in the graphic's own space. Two zeros mean no hole.
  void SetHoleBounds(Vector3 min, Vector3 max);

  bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) override;

 protected:
  /// For a target that the prefab names.
  void Start() override { RefreshHole(); }
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  Ref<RectTransform> target;
  Vector3 holeMin;
  Vector3 holeMax;
  bool needsRefresh = true;
};

}  // namespace game
