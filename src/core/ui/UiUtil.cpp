/*
 * Helpers that screens share for scene objects, scroll views, camera framing and short texts. They
 * keep no state of their own and work on what they are handed, or on the current screen size and
 * active scene.
 */
#include "core/ui/UiUtil.h"

#include "core/AssetPath.h"
#include "core/SceneName.h"
#include "core/root/GameRoot.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/ScrollRect.h"
#include "util/scene/CameraViewUtil.h"

namespace game::UiUtil {
namespace {

constexpr float kDesignFieldOfView = 30;

// Tests a node before its children and stops at the first match. Among duplicates a parent
// therefore beats its descendants, and an earlier sibling's whole subtree beats a later sibling.
Ref<GameObject> Search(const Transform& node, std::string_view name) {
  if (node.Name() == name) return node.GetGameObject();
  for (const Transform* child : node.ChildSpan()) {
    if (Ref<GameObject> found = Search(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void SetActiveIfChanged(Ref<GameObject> object, bool active) {
  // Compares the object's own flag, not whether it is visible, so an inactive parent does not
  // matter here.
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void SetLayerRecursive(GameObject& object, std::string_view layerName) {
  const int layer = LayerMask::NameToLayer(layerName);
  for (const auto& node : object.GetComponentsInChildren<Transform>(true))
    node->GetGameObject().SetLayer(layer);
}

Ref<GameObject> FindDescendant(GameObject& root, std::string_view name, bool logWhenMissing) {
  Ref<GameObject> found = Search(root.GetTransform(), name);
  if (!found && logWhenMissing) Log::Error("{} has no descendant named {}", root.Path(), name);
  return found;
}

void SetCanvasSortingOrder(GameObject& object, int order) {
  Canvas& canvas = object.GetOrAddComponent<Canvas>();
  // A nested canvas takes its order from its parent unless it overrides sorting, so the order set
  // next would otherwise have no effect.
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(order);
  object.GetOrAddComponent<GraphicRaycaster>();
}

void ScrollToChild(ScrollRect& scroll, RectTransform& child) {
  // Layout changes that are still pending would leave the positions read below out of date.
  Canvas::ForceUpdateCanvases();
  const Transform& space = scroll.GetTransform();
  RectTransform& content = *scroll.content;
  // Both positions are taken in the scroll view's space. With the content at (0, 0) and a child of
  // size (100, 80) at (0, -300), the offset is (0, 300) - (50, 40) = (-50, 260). A view that
  // scrolls only vertically then gets (0, 260): the locked axis is set to 0, not kept.
  const Vector2 offset = Vector2(space.InverseTransformPoint(content.Position()) -
                                 space.InverseTransformPoint(child.Position())) -
                         child.SizeDelta() / 2;
  content.SetAnchoredPosition({scroll.horizontal ? offset.x : 0, scroll.vertical ? offset.y : 0});
}

float GetFieldOfViewForAspect() {
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // Up to the design aspect the angle grows as the screen narrows: at half that aspect it is 30 *
  // 2 = 60 degrees.
  return aspect > GameRoot::kDesignAspect ? kDesignFieldOfView
                                          : kDesignFieldOfView * GameRoot::kDesignAspect / aspect;
}

float GetOrthographicSizeForAspect() { return CameraViewUtil::GetOrthographicSizeForAspect(); }

// The area's x and y count from the bottom left. On a 1920 by 1080 screen, an area at (100, 0) of
// 1720 by 1040 gives left 100, right 100, bottom 0 and top 40.
ScreenInsets GetScreenInsets(const Rect& area) {
  return {.left = area.x,
          .right = static_cast<float>(Screen::Width()) - area.x - area.width,
          .bottom = area.y,
          .top = static_cast<float>(Screen::Height()) - area.y - area.height};
}

bool IsSceneActive() { return SceneManager::GetActiveScene().name == SceneName::Secondary; }

std::string FormatTemplateA(const FormatArg& value) { return Format(TextFormat::TemplateA, value); }

std::string FormatTemplateB(const FormatArg& value) { return Format(TextFormat::TemplateB, value); }

}  // namespace game::UiUtil
