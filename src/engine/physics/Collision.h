#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Where two colliders touch.
struct ContactPoint {
  /// The other collider's point nearest to this one's middle.
  Vector3 point;
  /// Away from the other collider, towards this one.
  Vector3 normal;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

/// What `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit` receive: the other side of a contact.
struct Collision {
  Ref<GameObject> gameObject;
  Ref<Collider> collider;
  /// Null when the other side has no body.
  Ref<Rigidbody> rigidbody;
  /// The other side's velocity less this side's.
  Vector3 relativeVelocity;
  /// One point while they touch; none in an exit.
  std::vector<ContactPoint> contacts;

  int ContactCount() const { return static_cast<int>(contacts.size()); }
  /// Throws for an index out of range.
  const ContactPoint& GetContact(int index) const;
  Transform& GetTransform() const { return collider->GetTransform(); }
};

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
};

struct Collision2D {
  Ref<GameObject> gameObject;
  Ref<Collider2D> collider;
  /// This side's own collider.
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;
  Vector2 relativeVelocity;
  std::vector<ContactPoint2D> contacts;

  int ContactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const;
  Transform& GetTransform() const { return collider->GetTransform(); }
};

}  // namespace engine
