/*
 * Answers questions about ground and surfaces by casting rays and choosing one hit from the
 * results. GroundHeight drops a single ray from a fixed height, while GroundNormal and SlopeFactor
 * share SearchGround, which casts both up and down around the position. SurfaceNormal follows a
 * line, or feels around a point when there is no line to follow. No state is kept between calls.
 */
#include "util/scene/PhysicsProbe.h"

#include <limits>
#include <optional>
#include <vector>

#include "base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace util::PhysicsProbe {
namespace {

constexpr float kDropHeight = 1000;
constexpr float kLowest = std::numeric_limits<float>::lowest();
// Compared with a squared length, so points less than about 0.00001 apart count as one.
constexpr float kSamePoint = 9.9999994e-11f;
constexpr float kSmallestDirection = 0.00001f;
constexpr float kRightAngle = 90;

struct GroundSearch {
  bool found = false;
  Vector3 normal = Vector3::Up();
};

GroundSearch SearchGround(Vector3 position, int layerMask) {
  // Each ray starts a unit behind the position, so that ground right at the position is crossed by
  // both: at y = 5 the upward ray starts at 4 and the downward one at 6.
  const auto above =
      Physics::RaycastAll(Ray(position - Vector3::Up(), Vector3::Up()), Mathf::kInfinity, layerMask);
  const auto below =
      Physics::RaycastAll(Ray(position + Vector3::Up(), Vector3::Down()), Mathf::kInfinity, layerMask);
  GroundSearch search;
  search.found = !above.empty() || !below.empty();
  float best = kLowest;
  for (const std::vector<RaycastHit>* hits : {&below, &above}) {
    for (const RaycastHit& hit : *hits) {
      // Triggers don't count as ground. On equal heights the earlier hit stays, and the hits of
      // the downward ray come first.
      if (hit.point.y <= best || (hit.collider && hit.collider->isTrigger)) continue;
      best = hit.point.y;
      search.normal = hit.normal;
    }
  }
  return search;
}

}  // namespace

Vector3 FirstHitOrTarget(Vector3 origin, Vector3 target, int layerMask) {
  const Vector3 line = target - origin;
  const auto hit = Physics::Raycast(Ray(origin, line), line.Magnitude(), layerMask);
  return hit ? hit->point : target;
}

float GroundHeight(Vector3 position, int layerMask) {
  const auto hits = Physics::RaycastAll(Ray({position.x, kDropHeight, position.z}, Vector3::Down()),
                                        Mathf::kInfinity, layerMask);
  if (hits.empty()) return position.y;
  float height = kLowest;
  // Taking the maximum makes the result independent of the order of the hits.
  for (const RaycastHit& hit : hits) height = std::max(height, hit.point.y);
  return height;
}

Vector3 SnapToGround(Vector3 position, int layerMask) {
  return {position.x, GroundHeight(position, layerMask), position.z};
}

Vector3 GroundNormal(Vector3 position, int layerMask) { return SearchGround(position, layerMask).normal; }

float SlopeFactor(Vector3 position, int layerMask) {
  const GroundSearch search = SearchGround(position, layerMask);
  // A normal 45 degrees from up gives 0.5; one facing straight down gives 2.
  return search.found ? Vector3::Angle(search.normal, Vector3::Up()) / kRightAngle : 0;
}

Vector3 SurfaceNormal(Vector3 origin, Vector3 target, const Transform& reference, float distance,
                      int layerMask) {
  std::optional<RaycastHit> nearest;
  if ((target - origin).SqrMagnitude() < kSamePoint) {
    const Quaternion turn = reference.Rotation();
    const Vector3 right = turn * Vector3::Right(), up = turn * Vector3::Up(),
                  forward = turn * Vector3::Forward();
    for (const Vector3 axis : {right, -right, up, -up, forward, -forward}) {
      // The ray starts `distance` out and comes back through the target to the same distance on
      // its other side: with a distance of 2 it covers 4.
      const auto hit = Physics::Raycast(Ray(target + axis * distance, -axis), 2 * distance, layerMask);
      if (hit &&
          (!nearest || (hit->point - target).SqrMagnitude() < (nearest->point - target).SqrMagnitude())) {
        nearest = hit;
      }
    }
  } else {
    const Vector3 line = target - origin;
    const Vector3 direction = line.Magnitude() > kSmallestDirection ? line.Normalized() : Vector3::Zero();
    // The reach is counted from the origin, however far away the target is.
    nearest = Physics::Raycast(Ray(origin, direction), 2 * distance, layerMask);
  }
  if (nearest) return nearest->normal;
  Log::Info("No surface near {}.", reference.GetGameObject().Name());
  return Vector3::Zero();
}

}  // namespace util::PhysicsProbe
