#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// Whether one 3D cast finds triggers: as `Physics::QueriesHitTriggers` says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine

namespace engine::Physics {

inline constexpr int kDefaultRaycastLayers = ~LayerMask::Of(LayerMask::kIgnoreRaycastLayer);

/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                   int layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                  int layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// The first collider between two points, from `start`.
std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, int layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// The colliders that the ball touches or holds, in the order they were enabled.
std::vector<Ref<Collider>> OverlapSphere(
    Vector3 center, float radius, int layerMask = LayerMask::kEverything,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

/// Whether 3D rays, line casts and overlaps find triggers when they leave it to this; at first they do.
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool value);

/// What speeds up the bodies that use gravity, in units a second a second; at first (0, -9.81, 0).
Vector3 Gravity();
void SetGravity(Vector3 value);

/// Moves the bodies by `seconds` and tells the colliders whose overlap began, lasted or ended: triggers get
/// `OnTriggerEnter`, `OnTriggerStay` and `OnTriggerExit` with the other collider, and the others
/// `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit` with a `Collision`; only pairs with a body
/// count. The world does this after each fixed step.
void Simulate(float seconds);

/// Which pairs of layers pass through each other; at first none. Rays go by their own mask.
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
bool GetIgnoreLayerCollision(int layer, int otherLayer);

}  // namespace engine::Physics

namespace engine::Physics2D {

/// Nearest first, and of equally near ones the lowest z first. With a zero `direction` it finds the colliders
/// that contain `origin`.
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance = Mathf::kInfinity,
                                     int layerMask = Physics::kDefaultRaycastLayers);
/// The first of `RaycastAll`.
std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance = Mathf::kInfinity,
                                    int layerMask = Physics::kDefaultRaycastLayers);
/// The colliders between two points, nearest to `start` first, each with its fraction of the line.
std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                      int layerMask = Physics::kDefaultRaycastLayers);
std::optional<RaycastHit2D> Linecast(Vector2 start, Vector2 end,
                                     int layerMask = Physics::kDefaultRaycastLayers);

/// Whether 2D casts find triggers; at first they do.
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool value);

/// At first (0, -9.81).
Vector2 Gravity();
void SetGravity(Vector2 value);

}  // namespace engine::Physics2D
