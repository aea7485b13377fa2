#pragma once

#include <optional>

#include "engine/Engine.h"

namespace engine {

class Collider;
class Collider2D;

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
};

/// A shape that rays can hit, while it is enabled and its object active.
class Collider : public Behaviour {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  /// Where the ray enters. A ray that starts inside does not hit.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray) = 0;
  /// The box around it, in the world.
  virtual Bounds GetBounds() const = 0;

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

  /// In the object's own space.
  Vector3 center;
  Vector3 size = Vector3::One();
};

/// A shape in the world's xy plane, whatever its depth.
class Collider2D : public Behaviour {
 public:
  static void Describe(TypeBuilder<Collider2D>& type);

  /// A ray that starts inside hits at once. `direction` has length 1, or 0 to test just the origin.
  virtual std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction) = 0;

  bool isTrigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& type);

  std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction) override;

  /// In the object's own space.
  Vector2 offset;
  Vector2 size = Vector2::One();
};

void RegisterPhysicsTypes();

}  // namespace engine
