/*
 * Finds what lies under the mouse pointer and reads object positions for the tasks. Both picks
 * build the same ray from the main camera; one casts it in 3D, the other drops z from its origin
 * and direction and casts it in the plane. A missing camera, no hit or a hit without a collider
 * all give an empty result, while a missing object makes PositionOf throw.
 */
#include "graph/tasks/library/LibrarySupport.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace graph::TaskSupport {

Vector3 PositionOf(const Ref<GameObject>& object) {
  if (!object) throw NullError("The object is missing or destroyed");
  return object->GetTransform().Position();
}

namespace {

std::optional<Ray> PointerRay() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay(Input::MousePosition());
}

}  // namespace

std::optional<PointerHit> PickUnderPointer(int layerMask) {
  const std::optional<Ray> ray = PointerRay();
  if (!ray) return std::nullopt;
  const std::optional<RaycastHit> hit = Physics::Raycast(*ray, Mathf::kInfinity, layerMask);
  if (!hit || !hit->collider) return std::nullopt;
  return PointerHit{&hit->collider->GetGameObject(), hit->distance, hit->point};
}

std::optional<PointerHit> PickUnderPointer2D(int layerMask) {
  const std::optional<Ray> ray = PointerRay();
  if (!ray) return std::nullopt;
  const Vector2 direction = Vector2(ray->direction.x, ray->direction.y).Normalized();
  const std::vector<RaycastHit2D> hits =
      Physics2D::RaycastAll(Vector2(ray->origin.x, ray->origin.y), direction, Mathf::kInfinity, layerMask);
  // The first entry alone decides: if it has no collider the pick is empty, even when later
  // entries have one.
  if (hits.empty() || !hits.front().collider) return std::nullopt;
  const RaycastHit2D& hit = hits.front();
  return PointerHit{&hit.collider->GetGameObject(), hit.distance, Vector3(hit.point, 0)};
}

}  // namespace graph::TaskSupport
