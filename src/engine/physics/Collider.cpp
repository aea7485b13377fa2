/*
 * Gives box and round colliders, in space and in the plane, their ray hits, bounds and nearest
 * points. Shapes are read from the current transform on each call, so nothing needs refreshing
 * when an object moves. Boxes are handled by taking the ray or point into the object's space,
 * balls and circles directly in the world. Enabled colliders sit in one shared list for each of
 * the two families, which enabling and disabling keep up to date. The flat shapes reuse the
 * spatial code with z set to 0.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/math/TransformedBounds.h"
#include "engine/physics/EnabledColliders.h"
#include "engine/physics/PointerMessages.h"
#include "engine/physics/Rigidbody.h"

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
  // The inverse of an ordinary pose has 1 here. A 0 is taken as the sign of a pose without an
  // inverse, such as one scaled to nothing along an axis.
  const bool flattened = toLocal.columns[3].w == 0;
  if (flattened) return std::nullopt;
  origin = toLocal.MultiplyPoint(origin) - box.center;
  // Not normalized on purpose of the result: distances then hold in the world as well. A unit box
  // at the origin scaled by 2, hit from x = -5 along +x, has local origin -2.5 and direction 0.5,
  // so it is entered at (-0.5 + 2.5) / 0.5 = 4, at x = -1 in the world.
  direction = toLocal.MultiplyVector(direction);

  BoxEntry entry;
  float exit = Mathf::kInfinity;
  // Each axis limits the ray to a stretch between two faces; the box is hit where all stretches
  // overlap. Stretches 2 to 5 and 3 to 4 give an entry at 3 through the second axis, while 2 to 5
  // and 6 to 8 do not overlap and miss.
  for (int axis = 0; axis < 3; ++axis) {
    const float extent = std::abs(box.extents[axis]);
    // A ray parallel to the faces never crosses them, so it either lies between them or misses.
    // This also avoids a division by zero.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > extent) return std::nullopt;
      continue;
    }
    // The ray comes in through the face that looks against it and leaves through the opposite one.
    const float side = Mathf::Sign(direction[axis]);
    exit = std::min(exit, (side * extent - origin[axis]) / direction[axis]);
    if (const float enter = (-side * extent - origin[axis]) / direction[axis]; enter > entry.distance) {
      // A row of the inverse stays square to its face, however the box is skewed.
      const auto& columns = toLocal.columns;
      entry = {enter, Vector3(columns[0][axis], columns[1][axis], columns[2][axis]) * -side};
    }
  }
  // Either the whole box lies behind the origin, or the stretches have no part in common.
  if (exit < 0 || entry.distance > exit) return std::nullopt;
  entry.normal = entry.normal.Normalized();
  return entry;
}

/// The object's pose as seen along z.
Matrix4x4 InPlane(const Matrix4x4& pose) {
  const auto flat = [&](int column, float w) {
    return Vector4(pose.columns[column].x, pose.columns[column].y, 0, w);
  };
  // The z column becomes a unit axis, so that a tilted object still has an inverse. An object
  // turned by 60 degrees about y keeps cos 60 = 0.5 of its x axis, so a box 2 wide covers 1.
  return {{flat(0, 0), flat(1, 0), {0, 0, 1, 0}, flat(3, 1)}};
}

/// The point of a box in an object's space nearest to a point in the world.
Vector3 ClosestInBox(const Bounds& box, const Matrix4x4& localToWorld, Vector3 point) {
  // The nearest point is sought in the object's space, where the box is aligned with the axes, and
  // then taken back to the world.
  const Matrix4x4 toLocal = localToWorld.Inverse();
  if (toLocal.columns[3].w == 0) return localToWorld.MultiplyPoint(box.center);
  const Vector3 local = toLocal.MultiplyPoint(point);
  return localToWorld.MultiplyPoint(Bounds(box.center, box.Size()).ClosestPoint(local));
}

// Signs are dropped, because mirroring an object does not change its size.
float LargestOf(Vector3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

/// The nearer of the two places where a ray meets a ball's surface; none when it starts inside or misses.
std::optional<float> EnterBall(Vector3 center, float radius, Vector3 origin, Vector3 direction) {
  const Vector3 offset = origin - center;
  const float along = Vector3::Dot(offset, direction);
  const float outside = offset.SqrMagnitude() - radius * radius;
  if (outside < 0) return std::nullopt;
  const float square = direction.SqrMagnitude();
  // Solves |offset + t * direction| = radius for t. From (-5, 0, 0) along +x to a ball of radius 1
  // at the origin, along is -5 and outside 24, so the root is of 25 - 24 = 1 and t = 5 - 1 = 4.
  const float discriminant = along * along - square * outside;
  if (square == 0 || discriminant < 0) return std::nullopt;
  const float distance = (-along - std::sqrt(discriminant)) / square;
  // The ball lies behind the origin.
  if (distance < 0) return std::nullopt;
  return distance;
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Base<Behaviour>().Field("isTrigger", &Collider::isTrigger);
}

void Collider::OnEnable() {
  Physics::StartPointerMessages();
  // The list holds enabled colliders only; OnDisable takes this one out again.
  EnabledColliders<Collider>().emplace_back(this);
}

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnDisable() { std::erase(EnabledColliders<Collider>(), this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray) {
  const auto entry = EnterBox({center, size}, GetTransform().LocalToWorldMatrix(), ray.origin, ray.direction);
  // A ray that starts inside the box does not hit it, in contrast to the flat box below.
  if (!entry || entry->distance < 0) return std::nullopt;
  return RaycastHit{this, ray.GetPoint(entry->distance), entry->normal, entry->distance};
}

Bounds BoxCollider::GetBounds() const {
  return TransformedBounds({center, size}, GetTransform().LocalToWorldMatrix());
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
  return ClosestInBox({center, size}, GetTransform().LocalToWorldMatrix(), point);
}

Vector3 BoxCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray) {
  const Vector3 middle = WorldCenter();
  const auto distance = EnterBall(middle, WorldRadius(), ray.origin, ray.direction);
  if (!distance) return std::nullopt;
  const Vector3 point = ray.GetPoint(*distance);
  return RaycastHit{this, point, (point - middle).Normalized(), *distance};
}

Bounds SphereCollider::GetBounds() const { return {WorldCenter(), Vector3::One() * (WorldRadius() * 2)}; }

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
  const Vector3 middle = WorldCenter();
  const Vector3 offset = point - middle;
  const float radiusNow = WorldRadius();
  // A point inside is its own nearest point. That also covers the middle itself, where the offset
  // has no direction to normalize.
  return offset.SqrMagnitude() <= radiusNow * radiusNow ? point : middle + offset.Normalized() * radiusNow;
}

Vector3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

// The shape stays a ball under uneven scale and takes the largest axis: radius 0.5 with scale (1,
// -3, 2) gives 1.5.
float SphereCollider::WorldRadius() const { return radius * LargestOf(GetTransform().LossyScale()); }

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
  type.Base<Behaviour>().Field("isTrigger", &Collider2D::isTrigger);
}

void Collider2D::OnEnable() {
  Physics::StartPointerMessages();
  EnabledColliders<Collider2D>().emplace_back(this);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnDisable() { std::erase(EnabledColliders<Collider2D>(), this); }

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Base<Collider2D>().Field("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
}

std::optional<RaycastHit2D> BoxCollider2D::Raycast(Vector2 origin, Vector2 direction) {
  const auto entry =
      EnterBox({offset, size}, InPlane(GetTransform().LocalToWorldMatrix()), origin, direction);
  if (!entry) return std::nullopt;
  // Starting inside counts as a hit at the origin itself. No face was crossed, so the normal
  // simply points back along the ray.
  if (entry->distance < 0) return RaycastHit2D{this, origin, -direction, 0};
  return RaycastHit2D{this, origin + direction * entry->distance, entry->normal, entry->distance};
}

Bounds BoxCollider2D::GetBounds() const {
  Bounds bounds = TransformedBounds({offset, size}, InPlane(GetTransform().LocalToWorldMatrix()));
  // The bounds lie in the plane z = 0, whatever the object's depth.
  bounds.center.z = 0;
  bounds.extents.z = 0;
  return bounds;
}

Vector2 BoxCollider2D::ClosestPoint(Vector2 point) const {
  const Vector3 closest = ClosestInBox({offset, size}, InPlane(GetTransform().LocalToWorldMatrix()), point);
  return closest;
}

Vector2 BoxCollider2D::WorldCenter() const { return GetTransform().TransformPoint(offset); }

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
  type.Base<Collider2D>()
      .Field("offset", &CircleCollider2D::offset)
      .Field("radius", &CircleCollider2D::radius);
}

std::optional<RaycastHit2D> CircleCollider2D::Raycast(Vector2 origin, Vector2 direction) {
  const Vector2 middle = WorldCenter();
  const float radiusNow = WorldRadius();
  // Has to come before EnterBall, which reports nothing for an origin inside.
  if ((origin - middle).SqrMagnitude() <= radiusNow * radiusNow) {
    return RaycastHit2D{this, origin, -direction, 0};
  }
  // With z at 0 for middle, origin and direction, the ball's surface is met exactly on the circle.
  const auto distance = EnterBall(Vector3(middle), radiusNow, Vector3(origin), Vector3(direction));
  if (!distance) return std::nullopt;
  const Vector2 point = origin + direction * *distance;
  return RaycastHit2D{this, point, (point - middle).Normalized(), *distance};
}

Bounds CircleCollider2D::GetBounds() const {
  const float diameter = WorldRadius() * 2;
  return {Vector3(WorldCenter()), {diameter, diameter, 0}};
}

Vector2 CircleCollider2D::ClosestPoint(Vector2 point) const {
  const Vector2 middle = WorldCenter();
  const Vector2 offsetNow = point - middle;
  const float radiusNow = WorldRadius();
  return offsetNow.SqrMagnitude() <= radiusNow * radiusNow ? point
                                                           : middle + offsetNow.Normalized() * radiusNow;
}

Vector2 CircleCollider2D::WorldCenter() const { return GetTransform().TransformPoint(offset); }

float CircleCollider2D::WorldRadius() const {
  const Vector3 scale = GetTransform().LossyScale();
  // Depth plays no part in the plane, so z is left out: radius 0.5 with scale (2, 3, 10) gives
  // 1.5.
  return radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

void RegisterPhysicsTypes() {
  // The two body classes are registered here together with the colliders.
  RegisterTypes<Collider, BoxCollider, SphereCollider, Collider2D, BoxCollider2D, CircleCollider2D, Rigidbody,
                Rigidbody2D>();
}

}  // namespace engine
