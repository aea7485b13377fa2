/*
 * Derives a rectangle and a local position from the anchors, the pivot, the anchored position, the
 * size delta and the parent's rectangle. Setters store their value and call `Refresh`, which works
 * out both and goes on to the child rectangles if its own has changed. `BecomeRect` first goes the
 * other way, deriving the anchored position from the local one, so that the object stays where it
 * is.
 */
#include "engine/scene/RectTransform.h"

#include "base/Describe.h"
#include "engine/scene/GameObject.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Transform>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::BecomeRect() {
  if (std::exchange(isRect, true)) return;
  // It now describes itself as a rectangle, with the methods of one.
  ++GetGameObject().componentsVersion;
  // Must precede `Refresh`, which overwrites the local position with the one that follows from the
  // anchors.
  AdoptLocalPosition();
  Refresh();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
  if (!std::exchange(field, value).ExactlyEquals(value)) Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  // Depth has no part in the rectangle; `Refresh` keeps whatever z it finds here.
  localPosition.z = value.z;
  anchoredPosition = value;
  Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // Undoes `OffsetMin` and `OffsetMax`, size first because the position needs it. With a centred
  // pivot, (10, 20) and (110, 70) give a size delta of (100, 50) and a position of (60, 45).
  sizeDelta = max - min;
  anchoredPosition = min + Vector2::Scale(sizeDelta, pivot);
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Vector2 delta = sizeDelta;
  // Takes off what the anchors already contribute. In a parent 400 wide, with anchors at 0.25 and
  // 0.75, a size of 300 needs a delta of 300 - 200 = 100.
  delta[axis] = size - ParentRect().Size()[axis] * (anchorMax - anchorMin)[axis];
  SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  return {TransformPoint(rect.PointAt({0, 0})), TransformPoint(rect.PointAt({0, 1})),
          TransformPoint(rect.PointAt({1, 1})), TransformPoint(rect.PointAt({1, 0}))};
}

// A plain transform's rectangle is empty.
Rect RectTransform::ParentRect() const {
  return parent ? static_cast<const RectTransform*>(parent)->rect : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
  return ParentRect().PointAt(anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot));
}

void RectTransform::Refresh() {
  localPosition = {AnchorPoint() + anchoredPosition, localPosition.z};
  MarkMoved();

  const Vector2 size = Vector2::Scale(ParentRect().Size(), anchorMax - anchorMin) + sizeDelta;
  // Puts the pivot at the origin: size (100, 50) with a centred pivot starts at (-50, -25).
  const Rect fresh(-Vector2::Scale(size, pivot), size);
  // Children depend on this rectangle but not on its position, so a mere move ends here.
  if (std::exchange(rect, fresh) == fresh) return;
  // By index: the notices run game code.
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i]->isRect) static_cast<RectTransform*>(children[i])->Refresh();
  }
  // Follows the loop, so the children have been laid out and notified before this object's own
  // notice.
  GetGameObject().Notify(&Behaviour::OnRectTransformDimensionsChange);
}

}  // namespace engine
