/*
 * Draws a rectangle with a hole over a target and lets the pointer through at that target.
 * SetTarget and MarkForRefresh raise a flag that RefreshHole takes down as it measures. Changed
 * bounds mark the graphic dirty, upon which OnPopulateMesh builds the new mesh.
 */
#include "ui/framework/parts/HoleMaskGraphic.h"

#include <utility>

#include "base/Describe.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {
namespace {

constexpr int kCorners = 4;

/// Clockwise from the top left.
void AddCorners(VertexHelper& mesh, Vector2 min, Vector2 max, Color32 color) {
  for (const Vector2 corner : {Vector2(min.x, max.y), max, Vector2(max.x, min.y), min}) {
    mesh.AddVert({corner, 0}, color, {});
  }
}

}  // namespace

void HoleMaskGraphic::Describe(TypeBuilder<HoleMaskGraphic>& type) {
  type.Base<MaskableGraphic>().Field("target", &HoleMaskGraphic::target);
}

void HoleMaskGraphic::SetTarget(Ref<RectTransform> newTarget) {
  target = newTarget;
  MarkForRefresh();
}

void HoleMaskGraphic::MarkForRefresh() {
  needsRefresh = true;
  RefreshHole();
}

void HoleMaskGraphic::RefreshHole() {
  if (!std::exchange(needsRefresh, false)) return;
  if (target) {
    const Bounds bounds = RectTransformUtility::CalculateRelativeRectTransformBounds(GetTransform(), *target);
    SetHoleBounds(bounds.Min(), bounds.Max());
  } else {
    holeMin = holeMax = Vector3::Zero();
    SetAllDirty();
  }
}

void HoleMaskGraphic::SetHoleBounds(Vector3 min, Vector3 max) {
  if (min == holeMin && max == holeMax) return;
  holeMin = min;
  holeMax = max;
  SetAllDirty();
}

bool HoleMaskGraphic::IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) {
  // True keeps the pointer on this graphic; inside the target it is false, and what lies behind
  // can be hit.
  return !target || !RectTransformUtility::RectangleContainsScreenPoint(*target, screenPoint, eventCamera);
}

void HoleMaskGraphic::OnPopulateMesh(VertexHelper& mesh) {
  if (holeMin == Vector3::Zero() && holeMax == Vector3::Zero()) return MaskableGraphic::OnPopulateMesh(mesh);

  const Rect& outer = GetRectTransform().GetRect();
  AddCorners(mesh, outer.Min(), outer.Max(), GetColor());
  AddCorners(mesh, Vector2(holeMin), Vector2(holeMax), GetColor());
  // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's, in the same order, so each side
  // becomes a quad of two triangles. The last side wraps round: corner 3 gives 7, 3, 0 and 7, 0,
  // 4.
  for (int corner = 0; corner < kCorners; ++corner) {
    const int next = (corner + 1) % kCorners;
    mesh.AddTriangle(kCorners + corner, corner, next);
    mesh.AddTriangle(kCorners + corner, next, kCorners + next);
  }
}

}  // namespace game
