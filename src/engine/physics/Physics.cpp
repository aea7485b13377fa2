/*
 * Answers ray, line and overlap queries by testing the enabled colliders one by one, and keeps the
 * settings for these queries and for the physics step. A cast filters colliders by layer mask and
 * trigger rule, gathers the hits within its distance and sorts them; the single-hit forms run the
 * full cast and take its first hit. Gravity and trigger settings are separate for 3D and 2D, but
 * both share one table of ignored layers. Queries do not consult that table, which serves the
 * contact search.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <bitset>
#include <cmath>
#include <utility>

#include "base/Collections.h"
#include "engine/physics/EnabledColliders.h"

namespace engine {
namespace {

// One row of bits for each layer, all clear at first. The table is kept symmetric, so either
// layer's row gives the answer for a pair.
struct LayerCollisions {
  std::array<std::bitset<32>, 32> ignored;
};

struct PhysicsSettings {
  bool queriesHitTriggers = true;
  bool queriesHitTriggers2D = true;
  Vector3 gravity{0, -9.81f, 0};
  Vector2 gravity2D{0, -9.81f};
};

PhysicsSettings& Settings() { return WorldState<PhysicsSettings>(); }

// The pointer only selects the overload for the collider's kind. `Ignore` yields false because it
// is neither `UseGlobal` nor `Collide`.
bool HitsTriggers(const Collider*, QueryTriggerInteraction triggers) {
  return triggers == QueryTriggerInteraction::UseGlobal ? Settings().queriesHitTriggers
                                                        : triggers == QueryTriggerInteraction::Collide;
}

// 2D casts offer no choice of their own, so the argument has no effect.
bool HitsTriggers(const Collider2D*, QueryTriggerInteraction) { return Settings().queriesHitTriggers2D; }

template <class Kind>
bool IsQueried(const Kind& collider, int layerMask, QueryTriggerInteraction triggers) {
  return LayerMask::Contains(layerMask, collider.GetGameObject().Layer()) &&
         (!collider.isTrigger || HitsTriggers(&collider, triggers));
}

// Hits come back in the order the colliders were enabled, so callers must sort them. A hit exactly
// at `maxDistance` counts. The trailing arguments go to `Raycast` as they are, which lets one loop
// serve both kinds.
template <class Kind, class Hit, class... RayArguments>
std::vector<Hit> CollectHits(float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                             const RayArguments&... ray) {
  std::vector<Hit> hits;
  for (const Ref<Kind>& collider : EnabledColliders<Kind>()) {
    if (!IsQueried(*collider, layerMask, triggers)) continue;
    if (const auto hit = collider->Raycast(ray...); hit && hit->distance <= maxDistance) hits.push_back(*hit);
  }
  return hits;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  auto hits = CollectHits<Collider, RaycastHit>(maxDistance, layerMask, triggers, ray);
  SortBy(hits, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return Raycast({start, end - start}, Vector3::Distance(start, end), layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
  std::vector<Ref<Collider>> found;
  for (const Ref<Collider>& collider : EnabledColliders<Collider>()) {
    if (!IsQueried(*collider, layerMask, triggers)) continue;
    // A centre inside a collider is its own nearest point, at distance 0, so a collider that holds
    // the whole ball is found too.
    if ((collider->ClosestPoint(center) - center).SqrMagnitude() <= radius * radius)
      found.push_back(collider);
  }
  return found;
}

bool Physics::QueriesHitTriggers() { return Settings().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { Settings().queriesHitTriggers = value; }
Vector3 Physics::Gravity() { return Settings().gravity; }
void Physics::SetGravity(Vector3 value) { Settings().gravity = value; }

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float maxDistance,
                                                int layerMask) {
  // Normalizing makes `distance` a length in the world whatever the caller passes: (0, 5) casts
  // like (0, 1).
  auto hits = CollectHits<Collider2D, RaycastHit2D>(
      maxDistance, layerMask, QueryTriggerInteraction::UseGlobal, origin, direction.Normalized());
  // Colliders that contain the origin tie at distance 0, so z decides: one at -1 comes before one
  // at 0.
  SortBy(hits, [](const RaycastHit2D& hit) {
    return std::pair(hit.distance, hit.collider->GetTransform().Position().z);
  });
  // An infinite or zero limit gives no usable share, so `fraction` is then left as the collider
  // set it. With a limit of 12, a hit at 3 gets 0.25.
  if (std::isfinite(maxDistance) && maxDistance > 0) {
    for (RaycastHit2D& hit : hits) hit.fraction = hit.distance / maxDistance;
  }
  return hits;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                               int layerMask) {
  const std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
  const float length = Vector2::Distance(start, end);
  // A line of no length holds only what contains its point, which lies at its start.
  std::vector<RaycastHit2D> hits = RaycastAll(start, end - start, length, layerMask);
  // `RaycastAll` sets no fraction when the limit is 0, so it is done here.
  if (length == 0) {
    for (RaycastHit2D& hit : hits) hit.fraction = 0;
  }
  return hits;
}

std::optional<RaycastHit2D> Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
  const std::vector<RaycastHit2D> hits = LinecastAll(start, end, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

bool Physics2D::QueriesHitTriggers() { return Settings().queriesHitTriggers2D; }
void Physics2D::SetQueriesHitTriggers(bool value) { Settings().queriesHitTriggers2D = value; }

Vector2 Physics2D::Gravity() { return Settings().gravity2D; }
void Physics2D::SetGravity(Vector2 value) { Settings().gravity2D = value; }

// Sets both halves of the table: layers 3 and 8 use bit 8 of row 3 and bit 3 of row 8. A layer
// outside 0 to 31 throws before either bit changes. The next contact step is the first to see the
// change.
void Physics::IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
  auto& ignored = WorldState<LayerCollisions>().ignored;
  At(ignored, layer).set(otherLayer, ignore);
  At(ignored, otherLayer).set(layer, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer, int otherLayer) {
  return At(WorldState<LayerCollisions>().ignored, layer).test(otherLayer);
}

}  // namespace engine
