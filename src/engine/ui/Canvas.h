#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
void Describe(TypeBuilder<RenderMode>& type);

/// Draws the graphics below it, parents before children. A root canvas in a screen mode keeps its rectangle
/// over the screen. A nested one takes mode, camera and scale from its root, and its sorting too unless it
/// overrides it.
class Canvas : public UIBehaviour, public Drawable {
 public:
  /// A sprite with this many pixels per unit has its own size on a canvas.
  static constexpr float kReferencePixelsPerUnit = 100;

  static void Describe(TypeBuilder<Canvas>& type);

  /// Brings all canvases, layouts and meshes up to date now, as each frame does before it is drawn.
  static void ForceUpdateCanvases();
  /// The nearest canvas at or above `transform`, enabled or not; or null.
  static Ref<Canvas> Of(const Transform& transform);

  Canvas& RootCanvas();
  bool IsRootCanvas() const { return !ParentCanvas(); }

  /// `ScreenSpaceCamera` without a camera acts as, and reads as, the overlay.
  RenderMode GetRenderMode();
  void SetRenderMode(RenderMode value) { renderMode = value; }
  Ref<Camera> WorldCamera() { return RootCanvas().worldCamera; }
  void SetWorldCamera(Ref<Camera> value) { worldCamera = value; }
  /// The camera that turns its points into screen points: null for the overlay, and the main camera for a
  /// world canvas that names none.
  Ref<Camera> EventCamera();
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float value) { planeDistance = value; }
  /// Screen pixels for each of its units.
  float ScaleFactor() { return RootCanvas().scaleFactor; }
  void SetScaleFactor(float value);

  bool OverrideSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value) { overrideSorting = value; }
  int SortingOrder() { return SortingCanvas().sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  int SortingLayerId() { return SortingCanvas().sortingLayerId; }
  void SetSortingLayerId(int value) { sortingLayerId = value; }

  /// It is active, and neither it nor a canvas above it is disabled.
  bool IsShown() const;
  /// Scales and places a root canvas for the present screen.
  void FitToScreen();

  std::optional<DrawOrder> OrderIn(const Camera* camera) override;
  void Draw(DrawContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Canvas> ParentCanvas() const;
  Canvas& SortingCanvas();

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  float scaleFactor = 1;
  bool overrideSorting = false;
  int sortingOrder = 0;
  int sortingLayerId = 0;
};

/// Chooses the scale factor of the root canvas beside it.
class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  /// `Expand` keeps all of the reference resolution on screen, and `Shrink` lets it cover the screen.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  static void Describe(TypeBuilder<CanvasScaler>& type);

  float ScaleFor(RenderMode mode, Vector2 screenSize) const;

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  /// For `ConstantPixelSize`; in the world, how finely text is drawn.
  float scaleFactor = 1;
  Vector2 referenceResolution = {1334, 750};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  /// 0 follows the width and 1 the height.
  float matchWidthOrHeight = 0;

 protected:
  void OnEnable() override;
};

void Describe(TypeBuilder<CanvasScaler::ScaleMode>& type);
void Describe(TypeBuilder<CanvasScaler::ScreenMatchMode>& type);

/// A component that can let the pointer through the graphics at and below its object.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) = 0;
};

/// Fades, disables or lets the pointer through everything at and below its object.
class CanvasGroup : public UIBehaviour {
 public:
  /// What the groups at and above an object come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  static void Describe(TypeBuilder<CanvasGroup>& type);
  static Effect EffectOn(const Transform& transform);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Mathf::Clamp01(value); }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
  bool IgnoreParentGroups() const { return ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

/// Clips the graphics below its object, and the pointer, to its rectangle. A canvas that overrides its
/// sorting escapes the masks above it.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  static void Describe(TypeBuilder<Mask>& type);

  bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) override;

  /// Whether a graphic on the same object is drawn. It takes the pointer either way.
  bool showMaskGraphic = true;
};

}  // namespace engine
