/*
 * Places canvases on the screen, decides in which pass and order they draw, and walks their
 * objects to draw graphics under group fades and mask clips. A nested canvas finds its settings by
 * climbing to its root or to the nearest canvas that sorts for itself. Enabled canvases are listed
 * in the world's state; an update first fits each to the screen and then runs the registry.
 * Drawing carries alpha and clip down the tree, while CanvasGroup::EffectOn gathers the same group
 * fades from below.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Keeps the scale factor above zero, as FitToScreen divides by it.
constexpr float kSmallestScale = 0.01f;

// OnEnable adds a canvas and OnDisable removes it.
struct EnabledCanvases {
  std::vector<Ref<Canvas>> list;
};

/// The enabled components of one object that decide how it is drawn.
struct DrawnParts {
  explicit DrawnParts(const GameObject& object) {
    for (Component* component : object.Components()) {
      auto* part = detail::CastByClass<UIBehaviour>(*component);
      if (!part) continue;
      // The canvas is noted before the enabled check, because DrawTree has to see a disabled one
      // to leave out what lies below it.
      if (auto* nested = detail::CastByClass<Canvas>(*component)) canvas = nested;
      if (!part->Enabled()) continue;
      if (auto* drawn = detail::CastByClass<Graphic>(*component)) {
        graphic = drawn;
      } else if (auto* fader = detail::CastByClass<CanvasGroup>(*component)) {
        group = fader;
      } else if (auto* clipper = detail::CastByClass<Mask>(*component)) {
        mask = clipper;
      }
    }
  }

  /// Also a disabled one.
  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
};

// Alpha and clip are passed by value, so what a node changes reaches its own subtree and not its
// siblings.
void DrawTree(DrawContext& context, const Canvas& owner, Transform& node, float alpha,
              std::optional<Rect> clip) {
  if (!node.GetGameObject().ActiveSelf()) return;
  const DrawnParts parts(node.GetGameObject());
  // A disabled nested canvas hides its subtree, and one that overrides sorting is drawn by its own
  // Draw. The owner is exempt because the walk starts at its object, and it may itself override
  // sorting.
  if (parts.canvas && parts.canvas != &owner && (!parts.canvas->Enabled() || parts.canvas->OverrideSorting()))
    return;

  // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
  if (parts.group) alpha = parts.group->Alpha() * (parts.group->IgnoreParentGroups() ? 1 : alpha);
  // At zero alpha only this graphic is skipped. The walk goes on, since a group further down may
  // ignore its parents and be visible.
  if (parts.graphic && alpha > 0 && (!parts.mask || parts.mask->showMaskGraphic)) {
    parts.graphic->DrawInCanvas(context, alpha, clip);
  }
  if (parts.mask) {
    // The mask takes effect after its own object's graphic is drawn, so it clips only the
    // children. Nested masks narrow the clip to their common area.
    const Rect area = context.ToScreen(parts.mask->GetRectTransform().GetRect(), node.LocalToWorldMatrix());
    clip = clip ? clip->Intersection(area) : area;
  }
  for (Transform* child : node.ChildSpan()) DrawTree(context, owner, *child, alpha, clip);
}

}  // namespace

void UIBehaviour::Describe(TypeBuilder<UIBehaviour>& type) { type.Base<Behaviour>(); }

void Describe(TypeBuilder<RenderMode>& type) {
  type.Enumerator("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
      .Enumerator("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
      .Enumerator("WorldSpace", RenderMode::WorldSpace);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<UIBehaviour>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("sortingLayerId", &Canvas::sortingLayerId);
}

void Canvas::ForceUpdateCanvases() {
  const auto& canvases = WorldState<EnabledCanvases>().list;
  // Fitting comes first, so that layouts and meshes are updated with the final canvas size and
  // scale. An index stays usable if the list grows meanwhile, where an iterator might not.
  for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->FitToScreen();
  CanvasUpdateRegistry::PerformUpdate();
}

Ref<Canvas> Canvas::Of(const Transform& transform) {
  for (Ref<const Transform> step = transform; step; step = step->Parent()) {
    if (const auto canvas = step->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

Ref<Canvas> Canvas::ParentCanvas() const {
  // The search starts at the parent, as Of would otherwise find this canvas itself.
  const auto parent = GetTransform().Parent();
  return parent ? Of(*parent) : nullptr;
}

Canvas& Canvas::RootCanvas() {
  const auto parent = ParentCanvas();
  return parent ? parent->RootCanvas() : *this;
}

// Climbs to the nearest canvas that overrides sorting, starting with this one, or else to the
// root.
Canvas& Canvas::SortingCanvas() {
  const auto parent = overrideSorting ? nullptr : ParentCanvas();
  return parent ? parent->SortingCanvas() : *this;
}

RenderMode Canvas::GetRenderMode() {
  const Canvas& root = RootCanvas();
  // Because of this fallback, a root canvas that reports ScreenSpaceCamera has a camera, and
  // FitToScreen relies on that.
  const bool lacksCamera = root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera;
  return lacksCamera ? RenderMode::ScreenSpaceOverlay : root.renderMode;
}

Ref<Camera> Canvas::EventCamera() {
  if (GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  return WorldCamera() ? WorldCamera() : Camera::Main();
}

void Canvas::SetScaleFactor(float value) {
  // An unchanged scale returns early, so repeated fitting doesn't rebuild the graphics below each
  // time.
  if (!Assign(scaleFactor, std::max(value, kSmallestScale))) return;
  for (const auto& graphic : GetComponentsInChildren<Graphic>()) graphic->SetVerticesDirty();
}

bool Canvas::IsShown() const {
  const auto parent = ParentCanvas();
  return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

// The scale factor is settled first, since size and scale both follow from it. On a 2668 by 1500
// overlay with a factor of 2, the rectangle becomes 1334 by 750 units, is scaled by 2 and is
// centred at (1334, 750).
void Canvas::FitToScreen() {
  if (!IsRootCanvas()) return;
  const RenderMode mode = GetRenderMode();
  const Vector2 pixels =
      mode == RenderMode::ScreenSpaceCamera ? worldCamera->PixelRect().Size() : Screen::Size();
  if (const auto* scaler = FindEnabled<CanvasScaler>(GetGameObject()))
    SetScaleFactor(scaler->ScaleFor(mode, pixels));
  // A world canvas takes the scale factor but keeps its own placement. The height check also
  // guards the division below.
  if (mode == RenderMode::WorldSpace || pixels.y <= 0) return;

  Vector3 position = pixels / 2;
  Quaternion rotation;
  float scale = scaleFactor;
  if (mode == RenderMode::ScreenSpaceCamera) {
    position = worldCamera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    rotation = worldCamera->GetTransform().Rotation();
    // Makes the canvas fill the view's height at the plane. With 1500 pixels, a factor of 2 and a
    // view 10 units high, the scale is 2 * 10 / 1500, and 750 canvas units span 10.
    scale *= worldCamera->ViewSizeAt(planeDistance).y / pixels.y;
  }

  RectTransform& rect = GetRectTransform();
  rect.SetPivot({0.5f, 0.5f});
  // With both anchors at one point, the size delta is the size itself and doesn't depend on a
  // parent.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(pixels / scaleFactor);
  // Position and rotation are written only on a difference, which leaves a canvas that is already
  // in place untouched.
  if (rect.Position() != position) rect.SetPosition(position);
  if (rect.Rotation() != rotation) rect.SetRotation(rotation);
  if (rect.LocalScale().x != scale) rect.SetLocalScale(Vector3::One() * scale);
}

// No order means that the canvas isn't drawn on its own in this pass. A null camera stands for the
// overlay pass.
std::optional<DrawOrder> Canvas::OrderIn(const Camera* camera) {
  // A canvas that sorts with an ancestor is left out here, because the ancestor's DrawTree reaches
  // it.
  if (!IsShown() || &SortingCanvas() != this) return std::nullopt;
  const RenderMode mode = GetRenderMode();
  // Overlay canvases go with the null camera and the other modes with a real one; a mismatch
  // either way is refused.
  if ((mode == RenderMode::ScreenSpaceOverlay) != (camera == nullptr)) return std::nullopt;
  if (mode == RenderMode::ScreenSpaceCamera && WorldCamera() != camera) return std::nullopt;
  if (camera && !camera->Sees(GetGameObject().Layer())) return std::nullopt;
  // Canvases on the screen all lie in their root's plane, so that ties go by the hierarchy.
  const Canvas& placed = mode == RenderMode::WorldSpace ? *this : RootCanvas();
  return DrawOrder{sortingLayerId, sortingOrder, placed.GetTransform().Position()};
}

void Canvas::Draw(DrawContext& context) {
  const auto parent = GetTransform().Parent();
  // Fading starts from the groups above the parent, because DrawTree applies the group on this
  // object itself and would otherwise count it twice. No clip is handed in, which is how a canvas
  // with its own sorting escapes outer masks.
  DrawTree(context, *this, GetTransform(), parent ? CanvasGroup::EffectOn(*parent).alpha : 1, std::nullopt);
}

void Canvas::OnEnable() {
  WorldState<EnabledCanvases>().list.emplace_back(this);
  // Even a canvas without graphics needs the registry running, as that is what fits it to the screen.
  CanvasUpdateRegistry::RegisterLayoutRoot(GetRectTransform());
}

void Canvas::OnDisable() { std::erase(WorldState<EnabledCanvases>().list, this); }

void Describe(TypeBuilder<CanvasScaler::ScaleMode>& type) {
  using enum CanvasScaler::ScaleMode;
  type.Enumerator("ConstantPixelSize", ConstantPixelSize)
      .Enumerator("ScaleWithScreenSize", ScaleWithScreenSize);
}

void Describe(TypeBuilder<CanvasScaler::ScreenMatchMode>& type) {
  using enum CanvasScaler::ScreenMatchMode;
  type.Enumerator("MatchWidthOrHeight", MatchWidthOrHeight)
      .Enumerator("Expand", Expand)
      .Enumerator("Shrink", Shrink);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  type.Base<UIBehaviour>()
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(RenderMode mode, Vector2 screenSize) const {
  if (mode == RenderMode::WorldSpace || uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // The lower bound of 1 keeps a zero reference size from dividing by zero.
  const float byWidth = screenSize.x / std::max(1.f, referenceResolution.x);
  const float byHeight = screenSize.y / std::max(1.f, referenceResolution.y);
  // For a 2668 by 750 screen and a 1334 by 750 reference, the ratios are 2 and 1: Expand takes 1
  // and Shrink takes 2.
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
  // Blends the ratios by powers: for 2 and 1, a match of 0 gives 2, 1 gives 1 and 0.5 gives about
  // 1.41.
  return std::pow(byWidth, 1 - matchWidthOrHeight) * std::pow(byHeight, matchWidthOrHeight);
}

void CanvasScaler::OnEnable() {
  // Fits at once, without waiting for the next update. FitToScreen does nothing for a nested
  // canvas.
  if (const auto canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<UIBehaviour>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform& transform) {
  Effect effect;
  for (Ref<const Transform> step = transform; step; step = step->Parent()) {
    const auto* group = FindEnabled<CanvasGroup>(step->GetGameObject());
    // A disabled group has no effect, and its ignoreParentGroups doesn't stop the climb either.
    if (!group) continue;
    effect.alpha *= group->alpha;
    effect.interactable &= group->interactable;
    effect.blocksRaycasts &= group->blocksRaycasts;
    // The group that ignores its parents still counts itself, so the check comes after its values
    // are applied. Alphas of 0.5 and 0.8 come to 0.4.
    if (group->ignoreParentGroups) break;
  }
  return effect;
}

void Mask::Describe(TypeBuilder<Mask>& type) {
  type.Base<UIBehaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) {
  // Only the rectangle decides; the graphic's shape and showMaskGraphic play no part.
  return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
