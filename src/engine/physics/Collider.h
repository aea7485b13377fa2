#pragma once

#include <optional>

#include "engine/Engine.h"

namespace engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  /// Where along the cast the hit lies, as a share of the cast's length: 0 at its start, 1 at its end.
  float fraction = 0;
};

/// A shape that rays can hit, while it is enabled and its object active.
class Collider : public Behaviour {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  /// Where the ray enters. A ray that starts inside does not hit.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray) = 0;
  /// The box around it, in the world.
  virtual Bounds GetBounds() const = 0;
  /// The point of the shape nearest to `point`, in the world; `point` itself when it lies inside.
  virtual Vector3 ClosestPoint(Vector3 point) const = 0;
  /// The shape's middle, in the world.
  virtual Vector3 WorldCenter() const = 0;

  /// The body on this object or its nearest ancestor that has one; null for a static collider.
  Ref<Rigidbody> AttachedRigidbody() const;

  /// A trigger reports what enters it and what leaves, and rays pass through it unless queries hit triggers.
  bool isTrigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  std::optional<RaycastHit> Raycast(const Ray& ray) override;
  Bounds GetBounds() const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  Vector3 WorldCenter() const override;

  /// In the object's own space.
  Vector3 center;
  Vector3 size = Vector3::One();
};

/// A ball, scaled by the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  std::optional<RaycastHit> Raycast(const Ray& ray) override;
  Bounds GetBounds() const override;
  Vector3 ClosestPoint(Vector3 point) const override;
  Vector3 WorldCenter() const override;
  float WorldRadius() const;

  /// In the object's own space.
  Vector3 center;
  float radius = 0.5f;
};

/// A shape in the world's xy plane, whatever its depth.
class Collider2D : public Behaviour {
 public:
  static void Describe(TypeBuilder<Collider2D>& type);

  /// A ray that starts inside hits at once. `direction` has length 1, or 0 to test just the origin.
  virtual std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction) = 0;
  /// The rectangle around it in the plane, as a box of no depth.
  virtual Bounds GetBounds() const = 0;
  /// The point of the shape nearest to `point`; `point` itself when it lies inside.
  virtual Vector2 ClosestPoint(Vector2 point) const = 0;
  virtual Vector2 WorldCenter() const = 0;

  /// The body on this object or its nearest ancestor that has one; null for a static collider.
  Ref<Rigidbody2D> AttachedRigidbody() const;

  bool isTrigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& type);

  std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction) override;
  Bounds GetBounds() const override;
  Vector2 ClosestPoint(Vector2 point) const override;
  Vector2 WorldCenter() const override;

  /// In the object's own space.
  Vector2 offset;
  Vector2 size = Vector2::One();
};

/// A disc in the plane, scaled by the larger of its object's x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<CircleCollider2D>& type);

  std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction) override;
  Bounds GetBounds() const override;
  Vector2 ClosestPoint(Vector2 point) const override;
  Vector2 WorldCenter() const override;
  float WorldRadius() const;

  /// In the object's own space.
  Vector2 offset;
  float radius = 0.5f;
};

void RegisterPhysicsTypes();

}  // namespace engine
