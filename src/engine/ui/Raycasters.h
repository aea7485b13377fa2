#pragma once

#include <optional>
#include <vector>

#include "engine/ui/PointerEvents.h"

namespace engine {

/// Finds things under a screen point for the pointer, while it is enabled.
class BaseRaycaster : public Behaviour {
 public:
  static void Describe(TypeBuilder<BaseRaycaster>& type);

  /// Appends its hits, in any order.
  virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Hits the graphics of the canvas beside it; a nested canvas needs its own. Transparency does not count.
class GraphicRaycaster : public BaseRaycaster {
 public:
  static void Describe(TypeBuilder<GraphicRaycaster>& type);

  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;
};

/// Hits the colliders that the camera beside it sees.
class PhysicsRaycaster : public BaseRaycaster {
 public:
  static void Describe(TypeBuilder<PhysicsRaycaster>& type);

  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;

  /// One bit for each layer that gets pointer events.
  int eventMask = -1;
};

/// What all enabled raycasters find. Graphics come first, the one drawn last at their head; then colliders,
/// nearest first. Nothing is hit outside the screen.
namespace Picking {

std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
/// The first of them, which gets the pointer.
std::optional<RaycastResult> HitAt(Vector2 screenPoint);

}  // namespace Picking

}  // namespace engine
