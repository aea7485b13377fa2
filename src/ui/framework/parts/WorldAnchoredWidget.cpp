/*
 * Places a UI object from a world position: the target's position plus the offset is projected to
 * the canvas, and the positions of target and widget are remembered to detect later changes.
 */
#include "ui/framework/parts/WorldAnchoredWidget.h"

#include "engine/ui/Canvas.h"
#include "util/ui/RectTransformUtil.h"

namespace game {

void WorldAnchoredWidget::SetTarget(Ref<Transform> newTarget, Ref<Camera> newCamera, Vector3 newOffset) {
  target = newTarget;
  camera = newCamera;
  offset = newOffset;
  Refresh();
}

void WorldAnchoredWidget::Refresh() {
  if (!target) return;
  lastTargetPosition = target->Position();
  anchoredPosition = ComputeCanvasPosition(lastTargetPosition + offset);
  GetTransform().SetPosition(anchoredPosition);
}

Vector3 WorldAnchoredWidget::ComputeCanvasPosition(Vector3 world) {
  if (!canvas) canvas = Canvas::Of(GetTransform());
  if (!canvas || canvas->GetRenderMode() == RenderMode::WorldSpace) return Vector3::Zero();
  return UiPositionUtil::WorldToCanvasPoint(*canvas, world, *camera);
}

void WorldAnchoredWidget::Update() {
  // The second comparison puts the widget back when something other than `Refresh` has moved it.
  if (target && (target->Position() != lastTargetPosition || GetTransform().Position() != anchoredPosition))
    Refresh();
}

}  // namespace game
