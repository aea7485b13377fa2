/*
 * Places copies of prefabs, makes empty children, and applies one change to a whole tree. The
 * recursive functions share `VisitDepthFirst` and differ only in the lambda they hand it.
 */
#include "util/scene/HierarchyUtil.h"

#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/render/Renderer.h"
#include "util/pools/PrefabSpawner.h"

namespace util::HierarchyUtil {

using TransformUtil::VisitDepthFirst;

Ref<GameObject> Instantiate(Ref<GameObject> prefab, Ref<Transform> parent, bool attach, bool pooled) {
  if (!prefab) return nullptr;
  const Transform& pose = prefab->GetTransform();
  // The world pose is worked out before there is a copy, so attached and unattached copies land in
  // the same place: local x = 2 under an unturned, unscaled parent at x = 10 gives 12.
  const Vector3 position = parent ? parent->TransformPoint(pose.LocalPosition()) : Vector3::Zero();
  const Quaternion rotation = parent ? parent->Rotation() * pose.LocalRotation() : Quaternion::Identity();
  const Ref<GameObject> instance = pooled ? PrefabSpawner::Spawn(prefab, position, rotation)
                                          : engine::Instantiate(*prefab, position, rotation);
  if (attach && instance) instance->GetTransform().SetParent(parent);
  return instance;
}

Transform& CreateChild(std::string name, Transform& parent) {
  Transform& child = GameObject::Create(std::move(name)).GetTransform();
  child.SetParent(parent);
  // Reset only after attaching, when local values are measured from the parent.
  child.SetLocalPosition({});
  child.SetLocalRotation({});
  return child;
}

void SetHideFlagsRecursive(Transform& root, HideFlags flags) {
  VisitDepthFirst(root, [flags](Transform& each) { each.GetGameObject().hideFlags = flags; });
}

void SetStaticRecursive(Transform& root, bool isStatic) {
  VisitDepthFirst(root, [isStatic](Transform& each) { each.GetGameObject().isStatic = isStatic; });
}

// The caller's box is grown, never restarted, so its starting value counts: a zero-sized box at 0
// and a renderer from 4 to 6 give 0 to 6.
void EncapsulateRendererBounds(Transform& root, Bounds& bounds) {
  VisitDepthFirst(root, [&bounds](Transform& each) {
    if (const auto renderer = each.GetComponent<Renderer>()) bounds.Encapsulate(renderer->GetBounds());
  });
}

void SendMessageRecursive(Transform& root, std::string_view method) {
  VisitDepthFirst(root, [method](Transform& each) {
    each.GetGameObject().SendMessage(method, {}, SendMessageOptions::DontRequireReceiver);
  });
}

void ShiftChildren(Transform& parent, Vector3 offset) {
  // Only direct children are set, as deeper ones move along with them.
  for (const auto& child : parent.Children()) child->SetPosition(child->Position() + offset);
}

}  // namespace util::HierarchyUtil
