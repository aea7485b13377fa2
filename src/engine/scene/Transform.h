#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

/// An object's place in the hierarchy and in space.
class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  /// Null for a root.
  Ref<Transform> Parent() const { return parent; }
  /// Becomes the last child of `newParent`, or a root. Without `keepWorldPose` the local values stay instead.
  void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
  Transform& Root() const;
  /// True for `ancestor` itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws for an index out of range.
  Transform& GetChild(int index) const;
  /// A copy, which is safe to walk while the hierarchy changes.
  std::vector<Ref<Transform>> Children() const { return {children.begin(), children.end()}; }
  /// No copy: only for a loop that runs no game code and leaves the hierarchy alone.
  std::span<Transform* const> ChildSpan() const { return children; }
  /// A child by name or a descendant by path ("Window/Title"), active or not.
  Ref<Transform> Find(std::string_view path) const;
  void DetachChildren();

  int SiblingIndex() const;
  /// An index out of range means last.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

  Vector3 LocalPosition() const { return localPosition; }
  // Written for every animated transform in every frame, so they are inline.
  void SetLocalPosition(Vector3 position) {
    localPosition = position;
    if (isRect) AdoptRectPosition();
    MarkMoved();
  }
  Quaternion LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quaternion rotation) {
    localRotation = rotation;
    MarkMoved();
  }
  /// Each in [0, 360).
  Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkMoved();
  }

  /// A root's is its local position, the same number the matrix would give, without building the matrix.
  Vector3 Position() const { return parent ? LocalToWorldMatrix().GetPosition() : localPosition; }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
  /// The product of the scales from the root down; exact only where no scaled parent has a turned child.
  Vector3 LossyScale() const {
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
  }

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

  void LookAt(Vector3 target, Vector3 up = Vector3::Up());
  void Translate(Vector3 offset, Space space = Space::Self);
  /// Moves by `offset` in the axes of `relativeTo`.
  void Translate(Vector3 offset, const Transform& relativeTo);
  /// Turns by Euler angles, in degrees.
  void Rotate(Vector3 angles, Space space = Space::Self);
  void Rotate(Vector3 axis, float angle, Space space = Space::Self);
  /// Turns both place and rotation about a line through `point` along `axis`, by `angle` degrees.
  void RotateAround(Vector3 point, Vector3 axis, float angle);

  /// Null unless the object is laid out as a rectangle. Use this rather than a cast: every transform has the
  /// room to become one in place, so that references to it stay good.
  Ref<RectTransform> AsRect() const;

  const Type& GetType() const final;
  void AfterLoad() override;

 private:
  friend class GameObject;
  friend class RectTransform;

  Transform() = default;

  std::vector<Transform*>& Siblings() const;
  void Link(Transform* newParent);
  void Unlink();
  /// Its matrix and its descendants' are to be worked out anew. Once stale, they stay so until read.
  void MarkMoved() {
    if (!matrixStale) MarkStale();
  }
  void MarkStale();
  void AdoptRectPosition();
  void AnnounceNewParent();
  void TearDown() final;

  Transform* parent = nullptr;
  std::vector<Transform*> children;
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::One();
  bool isRect = false;
  /// A stale transform has only stale descendants.
  mutable bool matrixStale = true;
  mutable Matrix4x4 localToWorld;
};

}  // namespace engine
