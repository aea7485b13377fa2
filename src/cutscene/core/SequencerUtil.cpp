/*
 * Finds and rearranges transforms, turns identifiers and file paths into display names and asset
 * paths, and works out rectangles. The functions share no state and can be called in any order.
 * Several lookups answer a missing object with null, -1 or an empty list, so callers need to check
 * the result.
 */
#include "cutscene/core/SequencerUtil.h"

#include <array>

#include "base/Collections.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "util/math/RectUtil.h"

namespace cutscene {

namespace SequencerTransformUtil {

std::string GetPath(const Ref<Transform>& root, const Transform& transform) {
  std::vector<std::string> names;
  // The walk goes upwards, so each name is put in front. With A above B above C, the path from A
  // to C is "B/C", and the path from A to itself is empty.
  for (Ref<const Transform> step = transform; step && step != root; step = step->Parent()) {
    names.insert(names.begin(), step->Name());
  }
  return Join("/", names);
}

Ref<Transform> FindByPath(const Transform& root, std::string_view path) { return root.Find(path); }

Ref<Transform> FindChildByName(const Ref<Component>& component, std::string_view name, bool includeInactive) {
  if (!component) return nullptr;
  if (name.empty()) return component->GetTransform();
  // The first match wins, so later transforms with the same name cannot be reached this way.
  return FirstOrDefault(component->GetComponentsInChildren<Transform>(includeInactive),
                        [&](const Ref<Transform>& child) { return EqualsIgnoreCase(child->Name(), name); });
}

void ResetLocalTransform(Transform& transform, bool includeScale) {
  transform.SetLocalPosition(Vector3::Zero());
  transform.SetLocalRotation(Quaternion::Identity());
  if (includeScale) transform.SetLocalScale(Vector3::One());
}

void CopyLocalTransform(Transform& target, const Transform& source) {
  target.SetLocalPosition(source.LocalPosition());
  target.SetLocalRotation(source.LocalRotation());
  target.SetLocalScale(source.LocalScale());
}

Transform& InsertParent(Transform& transform, std::string name) {
  Transform& inserted = GameObject::Create(std::move(name), transform.Parent()).GetTransform();
  // The pose is copied before the move because it is relative to the old parent, which the new
  // object shares at this point.
  CopyLocalTransform(inserted, transform);
  transform.SetParent(inserted);
  return inserted;
}

Component& GetOrAddComponent(GameObject& object, const Type& type) {
  const Ref<Component> present = object.GetComponent(type);
  return present ? *present : object.AddComponent(type);
}

std::vector<std::string> GetBlendShapeNames(const Ref<SkinnedMeshRenderer>& renderer) {
  std::vector<std::string> names;
  if (!renderer || !renderer->sharedMesh) return names;
  for (const BlendShape& shape : renderer->sharedMesh->blendShapes) names.push_back(shape.name);
  return names;
}

int GetBlendShapeIndex(const Ref<SkinnedMeshRenderer>& renderer, std::string_view name) {
  return renderer && renderer->sharedMesh ? renderer->sharedMesh->GetBlendShapeIndex(name) : -1;
}

}  // namespace SequencerTransformUtil

namespace SequencerTextUtil {

std::string ToDisplayName(std::string_view text) {
  if (text.empty()) return {};
  // Matches a capital only straight after a small letter or a digit, so runs of capitals stay
  // whole: "playHUD" becomes "Play HUD", but "HUDText" stays as it is.
  static const Regex kWordStart(R"((?<=[\p{Ll}\d])\p{Lu})");
  return Trim(kWordStart.Replace(ToUpper(Substring(text, 0, 1)) + Substring(text, 1), " $&"));
}

std::optional<std::string> ToAssetRelativePath(std::string_view absolutePath) {
  const std::string contentFolder = Application::DataPath().string();
  if (!absolutePath.starts_with(contentFolder)) return std::nullopt;
  // The rest keeps its leading separator, so none is added: with "/game/data" as the content
  // folder, "/game/data/a.png" becomes "assets/a.png".
  return fmt::format("assets{}", absolutePath.substr(contentFolder.size()));
}

}  // namespace SequencerTextUtil

namespace RectUtil {

bool ContainsRect(Rect outer, Rect inner) {
  // `GetViewportRect` returns an all-zero rectangle for a box behind the camera, so such a
  // rectangle counts as absent rather than as a point.
  return outer != Rect() && inner != Rect() && util::RectUtil::Encloses(outer, inner);
}

Rect Expand(Rect rect, float dx, float dy) { return util::RectUtil::ExpandXY(rect, dx, dy); }

Rect Expand(Rect rect, float margin) { return util::RectUtil::Expand(rect, margin); }

Rect Encapsulate(std::span<const Rect> rects) { return util::RectUtil::BoundsOfRects(rects); }

Rect Encapsulate(std::span<const Vector2> points) { return util::RectUtil::BoundsOfPoints(points); }

Rect Remap(Rect rect, Rect from, Rect to) { return util::RectUtil::TransformRect(rect, from, to); }

Rect GetViewportRect(const Bounds& bounds, const Camera& camera) {
  if (camera.WorldToViewportPoint(bounds.center).z < 0) return {};
  std::array<Vector2, 8> corners;
  for (size_t corner = 0; corner < corners.size(); ++corner) {
    // The low three bits of `corner` pick the side on x, y and z. Corner 5, binary 101, gives (1,
    // -1, 1).
    const Vector3 side(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f);
    const Vector3 point = camera.WorldToViewportPoint(bounds.center + Vector3::Scale(bounds.extents, side));
    // Flips y to count from the top, so a height of 0.9 becomes 0.1.
    corners[corner] = {point.x, 1 - point.y};
  }
  return Encapsulate(corners);
}

}  // namespace RectUtil

}  // namespace cutscene
