#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace engine {

/// A transform that is a rectangle, placed and stretched relative to its parent's.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  /// The anchors are fractions of the parent's rectangle; where they differ, this one stretches with it.
  Vector2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
  /// The fraction of the own rectangle that lies at the transform's position.
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value) { Change(pivot, value); }
  /// The pivot's offset from the matching point between the anchors.
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
  Vector3 AnchoredPosition3D() const { return {anchoredPosition, localPosition.z}; }
  void SetAnchoredPosition3D(Vector3 value);
  /// The size less the distance between the anchors.
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }

  /// The lower left corner's offset from the lower left anchor.
  Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
  void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
  /// The upper right corner's offset from the upper right anchor.
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
  void SetOffsets(Vector2 min, Vector2 max);
  /// Gives the rectangle this size along an axis (0 or 1), whatever the anchors are.
  void SetSizeWithCurrentAnchors(int axis, float size);

  /// In its own space, where the pivot is the origin.
  const Rect& GetRect() const { return rect; }
  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetWorldCorners() const;

 private:
  friend class GameObject;
  friend class Transform;

  RectTransform() = default;

  void BecomeRect();
  void Change(Vector2& field, Vector2 value);
  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  /// Works out the rectangle and the local position, here and in the children that depend on them.
  void Refresh();
  void AdoptLocalPosition() { anchoredPosition = Vector2(localPosition) - AnchorPoint(); }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Rect rect;
};

}  // namespace engine
