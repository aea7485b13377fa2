/*
 * Finds what lies under a screen point and orders it from front to back. Raycasters enlist while
 * they are enabled; `Picking` asks each of them to append its hits to one shared list and sorts
 * that afterwards, so a raycaster need not care about the order of its own hits.
 */
#include "engine/ui/Raycasters.h"

#include <algorithm>
#include <tuple>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

struct EnabledRaycasters {
  std::vector<Ref<BaseRaycaster>> list;
};

/// Adds a copy of `model` for each graphic at and below `node` that is hit.
void CollectGraphics(const Transform& node, Vector2 point, const RaycastResult& model,
                     std::vector<RaycastResult>& hits) {
  auto* graphic = FindEnabled<Graphic>(node.GetGameObject());
  if (graphic && graphic->RaycastTarget()) {
    const RectTransform& rect = graphic->GetRectTransform();
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, point, model.camera);
    if (local && rect.GetRect().Contains(*local) && graphic->Raycast(point, model.camera)) {
      RaycastResult& hit = hits.emplace_back(model);
      hit.gameObject = node.GetGameObject();
      hit.worldPosition = rect.TransformPoint(*local);
    }
  }
  // Children are tested even when the node itself is missed, since they may reach outside its
  // rectangle. A child with a canvas of its own is left out with all below it, as this `model`
  // carries the sorting of the outer canvas.
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Transform& child = node.GetChild(i);
    if (child.GetGameObject().ActiveSelf() && !child.GetComponent<Canvas>())
      CollectGraphics(child, point, model, hits);
  }
}

/// The sibling indices from the root down, which compare as the hierarchy is drawn.
std::vector<int> HierarchyPlace(const GameObject& object) {
  std::vector<int> place;
  for (Ref<Transform> step = object.GetTransform(); step; step = step->Parent())
    place.push_back(step->SiblingIndex());
  // Collected from the object upwards, but compared from the root. A parent at {0, 2} comes before
  // its child at {0, 2, 1}, and both before the parent's next sibling at {0, 3}, so the greater
  // list is the one in front.
  std::ranges::reverse(place);
  return place;
}

bool IsInFront(const RaycastResult& a, const RaycastResult& b) {
  // Compared from left to right, the greater being in front: UI beats colliders, and the overlay,
  // having no camera, beats every finite camera depth. The distance is negated so that the nearer
  // collider wins.
  const auto rank = [](const RaycastResult& hit) {
    return std::tuple(hit.isUi, hit.camera ? hit.camera->Depth() : Mathf::kInfinity, hit.sortingLayerId,
                      hit.sortingOrder, -hit.distance);
  };
  if (rank(a) != rank(b)) return rank(a) > rank(b);
  return a.isUi && HierarchyPlace(*a.gameObject) > HierarchyPlace(*b.gameObject);
}

}  // namespace

void BaseRaycaster::Describe(TypeBuilder<BaseRaycaster>& type) { type.Base<Behaviour>(); }

void BaseRaycaster::OnEnable() { WorldState<EnabledRaycasters>().list.emplace_back(this); }

void BaseRaycaster::OnDisable() { std::erase(WorldState<EnabledRaycasters>().list, this); }

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) { type.Base<BaseRaycaster>(); }

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
  const auto canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsShown()) return;
  const Ref<Camera> camera = canvas->EventCamera();
  // A canvas without a camera can be hit only in overlay mode, and one whose camera draws into a
  // texture cannot be hit at all.
  const bool onScreen = camera ? !camera->TargetTexture() && camera->PixelRect().Contains(screenPoint)
                               : canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
  if (!onScreen) return;

  const RaycastResult model{.camera = camera,
                            .isUi = true,
                            .sortingLayerId = canvas->SortingLayerId(),
                            .sortingOrder = canvas->SortingOrder()};
  CollectGraphics(GetTransform(), screenPoint, model, hits);
}

void PhysicsRaycaster::Describe(TypeBuilder<PhysicsRaycaster>& type) {
  type.Base<BaseRaycaster>().Field("eventMask", &PhysicsRaycaster::eventMask);
}

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
  const auto camera = GetComponent<Camera>();
  if (!camera || !camera->PixelRect().Contains(screenPoint)) return;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // A slanted ray has further to go to the far plane, so the depth is divided by the cosine of its
  // angle to the view direction: a depth of 100 at a cosine of 0.8 gives 125.
  const float reach = (camera->FarClipPlane() - camera->NearClipPlane()) /
                      Vector3::Dot(ray.direction, camera->GetTransform().Forward());
  for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, eventMask & camera->CullingMask())) {
    hits.push_back({.gameObject = hit.collider->GetGameObject(),
                    .camera = camera,
                    .distance = hit.distance,
                    .worldPosition = hit.point});
  }
}

std::vector<RaycastResult> Picking::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  if (!Rect({}, Screen::Size()).Contains(screenPoint)) return hits;
  // Walks a copy, so that a raycaster switched on or off during the loop does not upset the
  // iteration.
  for (const auto& raycaster : std::vector(WorldState<EnabledRaycasters>().list)) {
    if (raycaster) raycaster->Raycast(screenPoint, hits);
  }
  // Being stable, the sort leaves hits that tie in the order in which they were added.
  StableSort(hits, IsInFront);
  return hits;
}

std::optional<RaycastResult> Picking::HitAt(Vector2 screenPoint) {
  const auto hits = RaycastAll(screenPoint);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine
