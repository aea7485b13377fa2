#include "engine/physics/Physics.h"

#include <array>
#include <bitset>
#include <utility>

#include "base/Collections.h"
#include "engine/physics/EnabledColliders.h"

namespace engine {
namespace {

struct LayerCollisions {
  std::array<std::bitset<32>, 32> ignored;
};

template <class Kind, class Hit, class... RayArguments>
std::vector<Hit> CollectHits(float maxDistance, int layerMask, const RayArguments&... ray) {
  std::vector<Hit> hits;
  for (const Ref<Kind>& collider : EnabledColliders<Kind>()) {
    if (!LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
    if (const auto hit = collider->Raycast(ray...); hit && hit->distance <= maxDistance) hits.push_back(*hit);
  }
  return hits;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  auto hits = CollectHits<Collider, RaycastHit>(maxDistance, layerMask, ray);
  SortBy(hits, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float maxDistance,
                                                int layerMask) {
  auto hits = CollectHits<Collider2D, RaycastHit2D>(maxDistance, layerMask, origin, direction.Normalized());
  SortBy(hits, [](const RaycastHit2D& hit) {
    return std::pair(hit.distance, hit.collider->GetTransform().Position().z);
  });
  return hits;
}

void Physics::IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
  auto& ignored = WorldState<LayerCollisions>().ignored;
  At(ignored, layer).set(otherLayer, ignore);
  At(ignored, otherLayer).set(layer, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer, int otherLayer) {
  return At(WorldState<LayerCollisions>().ignored, layer).test(otherLayer);
}

}  // namespace engine
