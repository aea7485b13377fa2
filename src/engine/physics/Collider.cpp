#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/math/TransformedBounds.h"
#include "engine/physics/EnabledColliders.h"

namespace engine {
namespace {

struct BoxEntry {
  /// In lengths of the direction; below 0 when the ray starts inside.
  float distance = -Mathf::kInfinity;
  /// The face's, in the world.
  Vector3 normal;
};

/// Where a ray in the world enters a box in an object's space; nothing when it misses.
std::optional<BoxEntry> EnterBox(const Bounds& box, const Matrix4x4& localToWorld, Vector3 origin,
                                 Vector3 direction) {
  const Matrix4x4 toLocal = localToWorld.Inverse();
  const bool flattened = toLocal.columns[3].w == 0;
  if (flattened) return std::nullopt;
  origin = toLocal.MultiplyPoint(origin) - box.center;
  direction = toLocal.MultiplyVector(direction);

  BoxEntry entry;
  float exit = Mathf::kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float extent = std::abs(box.extents[axis]);
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > extent) return std::nullopt;
      continue;
    }
    const float side = Mathf::Sign(direction[axis]);
    exit = std::min(exit, (side * extent - origin[axis]) / direction[axis]);
    if (const float enter = (-side * extent - origin[axis]) / direction[axis]; enter > entry.distance) {
      // A row of the inverse stays square to its face, however the box is skewed.
      const auto& columns = toLocal.columns;
      entry = {enter, Vector3(columns[0][axis], columns[1][axis], columns[2][axis]) * -side};
    }
  }
  if (exit < 0 || entry.distance > exit) return std::nullopt;
  entry.normal = entry.normal.Normalized();
  return entry;
}

/// The object's pose as seen along z.
Matrix4x4 InPlane(const Matrix4x4& pose) {
  const auto flat = [&](int column, float w) {
    return Vector4(pose.columns[column].x, pose.columns[column].y, 0, w);
  };
  return {{flat(0, 0), flat(1, 0), {0, 0, 1, 0}, flat(3, 1)}};
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Base<Behaviour>().Field("isTrigger", &Collider::isTrigger);
}

void Collider::OnEnable() { EnabledColliders<Collider>().emplace_back(this); }

void Collider::OnDisable() { std::erase(EnabledColliders<Collider>(), this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray) {
  const auto entry = EnterBox({center, size}, GetTransform().LocalToWorldMatrix(), ray.origin, ray.direction);
  if (!entry || entry->distance < 0) return std::nullopt;
  return RaycastHit{this, ray.GetPoint(entry->distance), entry->normal, entry->distance};
}

Bounds BoxCollider::GetBounds() const {
  return TransformedBounds({center, size}, GetTransform().LocalToWorldMatrix());
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
  type.Base<Behaviour>().Field("isTrigger", &Collider2D::isTrigger);
}

void Collider2D::OnEnable() { EnabledColliders<Collider2D>().emplace_back(this); }

void Collider2D::OnDisable() { std::erase(EnabledColliders<Collider2D>(), this); }

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Base<Collider2D>().Field("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
}

std::optional<RaycastHit2D> BoxCollider2D::Raycast(Vector2 origin, Vector2 direction) {
  const auto entry =
      EnterBox({offset, size}, InPlane(GetTransform().LocalToWorldMatrix()), origin, direction);
  if (!entry) return std::nullopt;
  if (entry->distance < 0) return RaycastHit2D{this, origin, -direction, 0};
  return RaycastHit2D{this, origin + direction * entry->distance, entry->normal, entry->distance};
}

void RegisterPhysicsTypes() { RegisterTypes<Collider, BoxCollider, Collider2D, BoxCollider2D>(); }

}  // namespace engine
