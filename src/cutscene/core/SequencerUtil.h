#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cutscene/Cutscene.h"

namespace engine {
class Camera;
class SkinnedMeshRenderer;
}  // namespace engine

namespace cutscene {

namespace SequencerTransformUtil {

inline Vector3 GetLocalEulerAngles(const Transform& transform) { return transform.LocalEulerAngles(); }
inline void SetLocalEulerAngles(Transform& transform, Vector3 angles) {
  transform.SetLocalEulerAngles(angles);
}

/// The names from below `root` down to `transform`, joined by slashes; from the top if `root` is not above
/// it.
std::string GetPath(const Ref<Transform>& root, const Transform& transform);
Ref<Transform> FindByPath(const Transform& root, std::string_view path);
/// The component's own transform or a descendant, whatever the letter case. An empty name finds its own.
Ref<Transform> FindChildByName(const Ref<Component>& component, std::string_view name, bool includeInactive);

void ResetLocalTransform(Transform& transform, bool includeScale);
void CopyLocalTransform(Transform& target, const Transform& source);
/// Puts a new object in the transform's place, and the transform under it. Returns the new one.
Transform& InsertParent(Transform& transform, std::string name);

Component& GetOrAddComponent(GameObject& object, const Type& type);

/// `holder` is an object, or any component of it.
template <class T>
T& GetOrAddComponent(const auto& holder) {
  return holder.GetGameObject().template GetOrAddComponent<T>();
}

/// The names of the blend shapes of the renderer's shared mesh, in index order; none without a renderer.
std::vector<std::string> GetBlendShapeNames(const Ref<SkinnedMeshRenderer>& renderer);
/// The first blend shape of exactly that name; -1 without a renderer, a mesh or such a shape.
int GetBlendShapeIndex(const Ref<SkinnedMeshRenderer>& renderer, std::string_view name);

}  // namespace SequencerTransformUtil

namespace SequencerTextUtil {

/// "moveToClip" becomes "Move To Clip".
std::string ToDisplayName(std::string_view text);
/// Nothing for a path outside the content folder.
std::optional<std::string> ToAssetRelativePath(std::string_view absolutePath);

}  // namespace SequencerTextUtil

namespace RectUtil {

/// Whether `inner` lies strictly inside `outer`. False when either is all zero.
bool ContainsRect(Rect outer, Rect inner);
Rect Expand(Rect rect, float dx, float dy);
Rect Expand(Rect rect, float margin);
/// The smallest rectangle around them all.
Rect Encapsulate(std::span<const Rect> rects);
Rect Encapsulate(std::span<const Vector2> points);
/// What is to `to` as `rect` is to `from`, cut off at the edges.
Rect Remap(Rect rect, Rect from, Rect to);
/// Where the box shows, in fractions of the view from its TOP left. All zero when its centre is behind the
/// camera.
Rect GetViewportRect(const Bounds& bounds, const Camera& camera);

}  // namespace RectUtil

namespace ColorUtil {

constexpr Color Grey(float value) { return {value, value, value}; }
constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
/// `fallback` in place of a colour too faint to see.
constexpr Color VisibleOr(Color color, Color fallback) { return color.a > 0.1f ? color : fallback; }

}  // namespace ColorUtil

}  // namespace cutscene
