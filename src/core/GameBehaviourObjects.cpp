/*
 * Destroys, moves and finds scene objects and switches their layers. `DestroyChildren` sends each
 * child through `DestroyDetached`, which moves it away from its parent before destroying it. The
 * layer methods share the `ObjectValueTags` component of the object: `SetLayerByName` saves a
 * layer there once, and `RestoreLayer` goes back to it.
 */
#include "base/Type.h"
#include "battle/BattleSceneView.h"
#include "core/GameBehaviour.h"
#include "core/ObjectNames.h"
#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/LayerMask.h"

namespace game {
namespace {

constexpr float kDefaultMoveSeconds = 0.2f;

}  // namespace

void GameBehaviour::DestroyDetached(Ref<GameObject> object) {
  if (!object) return;
  const Ref<BattleSceneView> battle = Root().GetUiRootHolder();
  // The object waits for its destruction under the battle view if there is one, and otherwise
  // without a parent.
  object->GetTransform().SetParent(battle ? Ref(battle->GetTransform()) : nullptr);
  Destroy(object);
}

void GameBehaviour::DestroyChildren(Ref<GameObject> parent) {
  if (!parent) return;
  const auto children = parent->GetTransform().Children();
  // Each step takes a child out of `parent`. Starting from the last leaves the positions of those
  // still to come unchanged.
  for (const auto& child : children | std::views::reverse) {
    if (child) DestroyDetached(child->GetGameObject());
  }
}

void GameBehaviour::MoveUnder(Ref<GameObject> child, Ref<GameObject> parent, bool tween, float seconds) {
  if (!child || !parent) return;
  Transform& transform = child->GetTransform();
  // Read before the new parent can alter the local scale. Only a scale of exactly one is put back
  // at the end.
  const bool wasUnscaled = transform.LocalScale() == Vector3::One();
  transform.SetParent(parent->GetTransform());
  if (tween) {
    Tweens::LocalMove(transform, {}, seconds > 0 ? seconds : kDefaultMoveSeconds);
  } else {
    transform.SetLocalPosition({});
  }
  if (wasUnscaled) transform.SetLocalScale(Vector3::One());
}

Ref<GameObject> GameBehaviour::FindChildComponentByName(GameObject& root, std::string_view name) {
  return UiUtil::FindDescendant(root, name, /*logWhenMissing=*/false);
}

void GameBehaviour::LogMissingComponent(const Ref<GameObject>& object, const std::type_info& componentClass) {
  Log::Error("There is no {} on {}", Type::Of(componentClass).name,
             object ? object->Path() : "a missing object");
}

ObjectValueTags& GameBehaviour::GetValueTags(GameObject& object) {
  return object.GetOrAddComponent<ObjectValueTags>();
}

void GameBehaviour::SetLayerByName(GameObject& object, std::string_view layerName) {
  ObjectValueTags& tags = GetValueTags(object);
  // Must run before the layer changes below, or `Marked` would save the new layer instead of the
  // old one. Later calls leave the saved name alone.
  if (tags.GetSavedLayer().empty()) {
    tags.SetSavedLayer(layerName == LayerName::Marked ? LayerMask::LayerToName(object.Layer()) : layerName);
  }
  object.SetLayer(LayerMask::NameToLayer(layerName));
}

void GameBehaviour::RestoreLayer(GameObject& object) {
  const std::string saved = GetValueTags(object).GetSavedLayer();
  // With nothing saved, the object stays on its present layer.
  if (!saved.empty()) object.SetLayer(LayerMask::NameToLayer(saved));
}

}  // namespace game
