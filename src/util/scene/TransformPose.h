/*
 * Small helpers that read a transform's position, scale or rotation, change part of it and write
 * the whole value back, because the transform takes its vectors only as a whole. They come in
 * parallel families for world position, local position and local scale, with variants for one, two
 * or three axes. The reset helpers build on these and are combined into ResetLocal and ResetWorld,
 * which clear a whole pose. The matrix getters at the end change nothing and only pack a pose into
 * one matrix. Nothing is stored here; each call works on the transform it is given.
 */
#pragma once

#include "util/Util.h"
#include "util/math/VectorUtil.h"

// Changes to single axes of a transform; the other axes keep their values.
namespace util::TransformUtil {

// World position.
inline void SetPositionX(Transform& transform, float x) {
  transform.SetPosition(VectorUtil::WithX(transform.Position(), x));
}
inline void SetPositionY(Transform& transform, float y) {
  transform.SetPosition(VectorUtil::WithY(transform.Position(), y));
}
inline void SetPositionZ(Transform& transform, float z) {
  transform.SetPosition(VectorUtil::WithZ(transform.Position(), z));
}
// Both axes are changed on a copy and written once, so the transform never stands at a position
// with only one of them changed. The other two-axis helpers work the same way.
inline void SetPositionXY(Transform& transform, float x, float y) {
  transform.SetPosition(VectorUtil::WithY(VectorUtil::WithX(transform.Position(), x), y));
}
inline void SetPositionXZ(Transform& transform, float x, float z) {
  transform.SetPosition(VectorUtil::WithZ(VectorUtil::WithX(transform.Position(), x), z));
}
inline void SetPositionYZ(Transform& transform, float y, float z) {
  transform.SetPosition(VectorUtil::WithZ(VectorUtil::WithY(transform.Position(), y), z));
}
// Nothing is read first, since no axis is kept.
inline void SetPosition(Transform& transform, float x, float y, float z) { transform.SetPosition({x, y, z}); }
// Moves along the world's axis, not the transform's own: a turned transform still shifts along
// world x. From x = 3, adding -1 gives 2.
inline void AddPositionX(Transform& transform, float x) {
  transform.SetPosition(VectorUtil::AddX(transform.Position(), x));
}
inline void AddPositionY(Transform& transform, float y) {
  transform.SetPosition(VectorUtil::AddY(transform.Position(), y));
}
inline void AddPositionZ(Transform& transform, float z) {
  transform.SetPosition(VectorUtil::AddZ(transform.Position(), z));
}
inline void AddPositionXY(Transform& transform, float x, float y) {
  transform.SetPosition(VectorUtil::AddY(VectorUtil::AddX(transform.Position(), x), y));
}
inline void AddPositionXZ(Transform& transform, float x, float z) {
  transform.SetPosition(VectorUtil::AddZ(VectorUtil::AddX(transform.Position(), x), z));
}
inline void AddPositionYZ(Transform& transform, float y, float z) {
  transform.SetPosition(VectorUtil::AddZ(VectorUtil::AddY(transform.Position(), y), z));
}
// With all three axes changing, a plain vector sum does the work of the three single additions.
inline void AddPosition(Transform& transform, float x, float y, float z) {
  transform.SetPosition(transform.Position() + Vector3(x, y, z));
}
inline void ResetPosition(Transform& transform) { transform.SetPosition({}); }

// Local position.
inline void SetLocalX(Transform& transform, float x) {
  // Local values are measured from the parent, so the same x means different world places under
  // different parents. Without a parent they equal the world position.
  transform.SetLocalPosition(VectorUtil::WithX(transform.LocalPosition(), x));
}
inline void SetLocalY(Transform& transform, float y) {
  transform.SetLocalPosition(VectorUtil::WithY(transform.LocalPosition(), y));
}
inline void SetLocalZ(Transform& transform, float z) {
  transform.SetLocalPosition(VectorUtil::WithZ(transform.LocalPosition(), z));
}
inline void SetLocalXY(Transform& transform, float x, float y) {
  transform.SetLocalPosition(VectorUtil::WithY(VectorUtil::WithX(transform.LocalPosition(), x), y));
}
inline void SetLocalXZ(Transform& transform, float x, float z) {
  transform.SetLocalPosition(VectorUtil::WithZ(VectorUtil::WithX(transform.LocalPosition(), x), z));
}
inline void SetLocalYZ(Transform& transform, float y, float z) {
  transform.SetLocalPosition(VectorUtil::WithZ(VectorUtil::WithY(transform.LocalPosition(), y), z));
}
inline void SetLocalPosition(Transform& transform, float x, float y, float z) {
  transform.SetLocalPosition({x, y, z});
}
inline void ResetLocalPosition(Transform& transform) { transform.SetLocalPosition({}); }

// Local scale.
inline void SetScaleX(Transform& transform, float x) {
  // This is the transform's own scale; the scales of its parents still multiply it. With x = 2
  // under an unturned parent of scale 3, the size in the world is 6.
  transform.SetLocalScale(VectorUtil::WithX(transform.LocalScale(), x));
}
inline void SetScaleY(Transform& transform, float y) {
  transform.SetLocalScale(VectorUtil::WithY(transform.LocalScale(), y));
}
inline void SetScaleZ(Transform& transform, float z) {
  transform.SetLocalScale(VectorUtil::WithZ(transform.LocalScale(), z));
}
inline void SetScaleXY(Transform& transform, float x, float y) {
  transform.SetLocalScale(VectorUtil::WithY(VectorUtil::WithX(transform.LocalScale(), x), y));
}
inline void SetScaleXZ(Transform& transform, float x, float z) {
  transform.SetLocalScale(VectorUtil::WithZ(VectorUtil::WithX(transform.LocalScale(), x), z));
}
inline void SetScaleYZ(Transform& transform, float y, float z) {
  transform.SetLocalScale(VectorUtil::WithZ(VectorUtil::WithY(transform.LocalScale(), y), z));
}
inline void SetScale(Transform& transform, float x, float y, float z) { transform.SetLocalScale({x, y, z}); }
inline void SetUniformScale(Transform& transform, float scale) { SetScale(transform, scale, scale, scale); }
// The neutral scale is 1, not 0, which would flatten the object to a point.
inline void ResetScale(Transform& transform) { SetUniformScale(transform, 1); }
// Works on the present scale, so repeated calls build up: 2 multiplied by 3 and again by 3 gives
// 18. An axis that is 0 stays 0.
inline void MulScaleX(Transform& transform, float x) {
  transform.SetLocalScale(VectorUtil::ScaleX(transform.LocalScale(), x));
}
inline void MulScaleY(Transform& transform, float y) {
  transform.SetLocalScale(VectorUtil::ScaleY(transform.LocalScale(), y));
}
inline void MulScaleZ(Transform& transform, float z) {
  transform.SetLocalScale(VectorUtil::ScaleZ(transform.LocalScale(), z));
}
inline void MulScaleXY(Transform& transform, float x, float y) {
  transform.SetLocalScale(VectorUtil::ScaleY(VectorUtil::ScaleX(transform.LocalScale(), x), y));
}
inline void MulScaleXZ(Transform& transform, float x, float z) {
  transform.SetLocalScale(VectorUtil::ScaleZ(VectorUtil::ScaleX(transform.LocalScale(), x), z));
}
inline void MulScaleYZ(Transform& transform, float y, float z) {
  transform.SetLocalScale(VectorUtil::ScaleZ(VectorUtil::ScaleY(transform.LocalScale(), y), z));
}
// Shorthand with one factor for both axes. It overloads the version with two factors, and the
// number of arguments decides which one runs.
inline void MulScaleXY(Transform& transform, float factor) { MulScaleXY(transform, factor, factor); }
inline void MulScaleXZ(Transform& transform, float factor) { MulScaleXZ(transform, factor, factor); }
inline void MulScaleYZ(Transform& transform, float factor) { MulScaleYZ(transform, factor, factor); }
// Mirrors by changing the sign and keeps the size, so a second call restores the first state: 2
// becomes -2, then 2 again.
inline void FlipScaleX(Transform& transform) { MulScaleX(transform, -1); }
inline void FlipScaleY(Transform& transform) { MulScaleY(transform, -1); }
inline void FlipScaleZ(Transform& transform) { MulScaleZ(transform, -1); }
// The single -1 selects the one-factor overload, which applies it to both axes.
inline void FlipScaleXY(Transform& transform) { MulScaleXY(transform, -1); }
inline void FlipScaleXZ(Transform& transform) { MulScaleXZ(transform, -1); }
inline void FlipScaleYZ(Transform& transform) { MulScaleYZ(transform, -1); }
inline void FlipScale(Transform& transform) { transform.SetLocalScale(-transform.LocalScale()); }
inline void AbsScale(Transform& transform) {
  // For each axis the larger of the value and its negative is its absolute value: (-2, 3, 0)
  // against (2, -3, 0) gives (2, 3, 0). This undoes mirroring without changing sizes.
  transform.SetLocalScale(Vector3::Max(transform.LocalScale(), -transform.LocalScale()));
}

// Rotation, in degrees. Setting the angle on one axis sets the other two to 0.
inline void RotateX(Transform& transform, float angle) { transform.Rotate({angle, 0, 0}); }
// Turns further from the present rotation, so calls add up, whereas SetEulerY replaces the
// rotation.
inline void RotateY(Transform& transform, float angle) { transform.Rotate({0, angle, 0}); }
inline void RotateZ(Transform& transform, float angle) { transform.Rotate({0, 0, angle}); }
inline void SetEulerX(Transform& transform, float angle) { transform.SetEulerAngles({angle, 0, 0}); }
inline void SetEulerY(Transform& transform, float angle) { transform.SetEulerAngles({0, angle, 0}); }
inline void SetEulerZ(Transform& transform, float angle) { transform.SetEulerAngles({0, 0, angle}); }
inline void SetLocalEulerX(Transform& transform, float angle) {
  // The angle counts from the parent's rotation, so the object still turns along with its parent.
  transform.SetLocalEulerAngles({angle, 0, 0});
}
inline void SetLocalEulerY(Transform& transform, float angle) {
  transform.SetLocalEulerAngles({0, angle, 0});
}
inline void SetLocalEulerZ(Transform& transform, float angle) {
  transform.SetLocalEulerAngles({0, 0, angle});
}
inline void ResetRotation(Transform& transform) { transform.SetRotation({}); }
inline void ResetLocalRotation(Transform& transform) { transform.SetLocalRotation({}); }

// Whole poses.
inline void ResetLocal(Transform& transform) {
  // All three steps write local values, so the transform ends up exactly on its parent. Attach
  // relies on this for AttachMode::ResetLocalPose.
  ResetLocalRotation(transform);
  ResetLocalPosition(transform);
  ResetScale(transform);
}
inline void ResetWorld(Transform& transform) {
  ResetRotation(transform);
  ResetPosition(transform);
  // The scale is the local one here too: under a parent of scale 2, the object still has size 2 in
  // the world after the reset.
  ResetScale(transform);
}
// The matrix scales first, then turns, then moves. With position (1, 0, 0), no turn and scale 2,
// the point (1, 0, 0) lands on (3, 0, 0); with `unitScale` it lands on (2, 0, 0), as the scale is
// left out and lengths are kept.
inline Matrix4x4 GetLocalMatrix(const Transform& transform, bool unitScale = false) {
  return Matrix4x4::Trs(transform.LocalPosition(), transform.LocalRotation(),
                        unitScale ? Vector3::One() : transform.LocalScale());
}
// Built from the world pose instead of by multiplying the parents' matrices. A matrix of this form
// can't hold shear, so below a turned object with an unevenly scaled parent it can differ from the
// true product.
inline Matrix4x4 GetWorldMatrix(const Transform& transform, bool unitScale = false) {
  return Matrix4x4::Trs(transform.Position(), transform.Rotation(),
                        unitScale ? Vector3::One() : transform.LossyScale());
}

}  // namespace util::TransformUtil
