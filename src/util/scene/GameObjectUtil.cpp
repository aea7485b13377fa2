/*
 * Switches components across a tree, measures its bounds, works out which layers collide, and
 * copies objects with chosen overrides. `CalculateBounds` recurses through the active children,
 * takes each object's own box from `OwnBounds` and joins the boxes with `Merge`, where an empty
 * optional means that nothing has been found yet.
 */
#include "util/scene/GameObjectUtil.h"

#include "engine/assets/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerMask.h"
#include "util/diagnostics/Logger.h"
#include "util/text/StringUtil.h"

namespace util::GameObjectUtil {
namespace {

constexpr int kLayerCount = 32;

template <class T>
void SetAllEnabled(GameObject& object, bool enabled) {
  for (const auto& component : object.GetComponentsInChildren<T>()) {
    if (component) component->SetEnabled(enabled);
  }
}

// Starting from no box, not a zero-sized one, keeps the origin out of the result: spans 4 to 6 and
// 8 to 9 join to 4 to 9, not 0 to 9.
void Merge(std::optional<Bounds>& total, const std::optional<Bounds>& part) {
  if (!total) {
    total = part;
  } else if (part) {
    total->Encapsulate(*part);
  }
}

std::optional<Bounds> OwnBounds(const Transform& transform, bool includeColliders) {
  // An enabled renderer settles the matter, and colliders are then ignored even when they are
  // asked for. A disabled one lets them stand in.
  if (const auto renderer = transform.GetComponent<Renderer>(); renderer && renderer->Enabled()) {
    return renderer->GetBounds();
  }
  std::optional<Bounds> bounds;
  for (const auto& collider : transform.GetComponents<Collider>()) {
    if (includeColliders && collider->Enabled()) Merge(bounds, collider->GetBounds());
  }
  return bounds;
}

}  // namespace

void SetCollidersEnabled(GameObject& object, bool enabled) { SetAllEnabled<Collider>(object, enabled); }
void SetRenderersEnabled(GameObject& object, bool enabled) { SetAllEnabled<Renderer>(object, enabled); }

void SetActiveIfChanged(GameObject& object, bool active) {
  if (object.ActiveSelf() != active) object.SetActive(active);
}

int GetCollisionMask(const GameObject& object, int layer) {
  if (layer == -1) layer = object.Layer();
  int mask = 0;
  for (int other = 0; other < kLayerCount; ++other) {
    // Physics reports the pairs it ignores, so the test is negated. If only layer 2 is ignored,
    // every bit but that one is set, which is -5 as an int.
    if (!Physics::GetIgnoreLayerCollision(layer, other)) mask |= LayerMask::Of(other);
  }
  return mask;
}

std::optional<Bounds> CalculateBounds(const Transform& root, bool includeColliders,
                                      std::string_view excludedTag) {
  // An empty tag excludes nothing. The root's own active flag is not tested, only those of the
  // objects below it.
  if (!excludedTag.empty() && root.GetGameObject().Tag() == excludedTag) return std::nullopt;
  std::optional<Bounds> bounds = OwnBounds(root, includeColliders);
  for (const Transform* child : root.ChildSpan()) {
    if (child->GetGameObject().ActiveSelf())
      Merge(bounds, CalculateBounds(*child, includeColliders, excludedTag));
  }
  return bounds;
}

GameObject& Clone(const GameObject& source, const CloneOptions& options) {
  const Transform& from = source.GetTransform();
  GameObject& copy = Instantiate(source, options.position.value_or(from.Position()),
                                 options.rotation.value_or(from.Rotation()));
  // The copy is made with world values, which `SetParent` then reads as local ones unless
  // `worldPositionStays` is set: a source at world x = 5 under an unturned, unscaled parent at x =
  // 3 gives a copy at x = 8. An unset parent option means the source's parent, while one that
  // holds null means no parent.
  copy.GetTransform().SetParent(options.parent.value_or(from.Parent()), options.worldPositionStays);
  copy.SetName(options.name.value_or(source.Name()));
  return copy;
}

GameObject& Clone(const GameObject& source, bool keep) {
  return keep ? Clone(source, CloneOptions()) : Instantiate(source);
}

}  // namespace util::GameObjectUtil

namespace util::ComponentUtil::detail {

void LogMissingComponent(const Component& component, const Type& type) {
  Logger::Error(StringUtil::Concat3("The object has no ", type.name, " component"),
                &component.GetGameObject());
}

}  // namespace util::ComponentUtil::detail
