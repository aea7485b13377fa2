#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

namespace engine::Physics {

inline constexpr int kDefaultRaycastLayers = ~LayerMask::Of(LayerMask::kIgnoreRaycastLayer);

/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                   int layerMask = kDefaultRaycastLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                  int layerMask = kDefaultRaycastLayers);

/// Which pairs of layers pass through each other; at first none. Rays go by their own mask.
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
bool GetIgnoreLayerCollision(int layer, int otherLayer);

}  // namespace engine::Physics

namespace engine::Physics2D {

/// Nearest first, and of equally near ones the lowest z first. With a zero `direction` it finds the colliders
/// that contain `origin`.
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance = Mathf::kInfinity,
                                     int layerMask = Physics::kDefaultRaycastLayers);

}  // namespace engine::Physics2D
