#pragma once

#include "engine/ui/UIBehaviour.h"

// Layout runs in two passes, widths and then heights. Each first gathers what the elements ask for, children
// before parents, and then lets the controllers place things, parents before children. Axis 0 is x and 1 is
// y.

namespace engine {

/// What something asks for along one axis. A negative value is no opinion.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  /// Its share of the room that is left when all have what they prefer.
  float flexible = -1;
};

/// A component that says how large its object would like to be.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Called before `GetLayoutSizes` in each pass, when the children have had the call.
  virtual void CalculateLayoutInput(int /*axis*/) {}
  virtual LayoutSizes GetLayoutSizes(int axis) = 0;
  /// Among the elements of one object the highest priority counts, and then the largest size.
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};
/// A controller of its own rectangle. It runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

namespace LayoutUtility {

/// What the object's enabled elements ask for: never negative, and preferring at least the minimum.
LayoutSizes GetSizes(const RectTransform& rect, int axis);
inline float GetPreferredWidth(const RectTransform& rect) { return GetSizes(rect, 0).preferred; }
inline float GetPreferredHeight(const RectTransform& rect) { return GetSizes(rect, 1).preferred; }

}  // namespace LayoutUtility

namespace LayoutRebuilder {

/// Has the layout that `rect` is part of, if any, done again before the next picture.
void MarkLayoutForRebuild(RectTransform& rect);
/// Lays out `rect` now, and what lies below it through an unbroken chain of controllers.
void ForceRebuildLayoutImmediate(RectTransform& rect);

}  // namespace LayoutRebuilder

/// Base of the layout components: each lays out again when it is switched, moved or resized.
class LayoutBehaviour : public UIBehaviour {
 public:
  static void Describe(TypeBuilder<LayoutBehaviour>& type);

 protected:
  void SetDirty();
  /// Sets a field that the layout depends on.
  template <class T>
  void Change(T& field, std::type_identity_t<T> value) {
    if (Assign(field, value)) SetDirty();
  }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }
  void OnTransformParentChanged() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }
};

/// Overrides the sizes that its object asks for, or takes the object out of its parent's layout.
class LayoutElement : public LayoutBehaviour, public ILayoutElement {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  bool IgnoreLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool value) { Change(ignoreLayout, value); }
  void SetMinWidth(float value) { Change(minWidth, value); }
  void SetMinHeight(float value) { Change(minHeight, value); }
  void SetPreferredWidth(float value) { Change(preferredWidth, value); }
  void SetPreferredHeight(float value) { Change(preferredHeight, value); }
  void SetFlexibleWidth(float value) { Change(flexibleWidth, value); }
  void SetFlexibleHeight(float value) { Change(flexibleHeight, value); }

  LayoutSizes GetLayoutSizes(int axis) override;
  int LayoutPriority() const override { return 1; }

 private:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
};

/// Gives its rectangle the size that its elements ask for.
class ContentSizeFitter : public LayoutBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  FitMode HorizontalFit() const { return horizontalFit; }
  void SetHorizontalFit(FitMode value) { Change(horizontalFit, value); }
  FitMode VerticalFit() const { return verticalFit; }
  void SetVerticalFit(FitMode value) { Change(verticalFit, value); }

  void SetLayoutHorizontal() override { Fit(0, horizontalFit); }
  void SetLayoutVertical() override { Fit(1, verticalFit); }

 private:
  void Fit(int axis, FitMode mode);

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter : public LayoutBehaviour, public ILayoutSelfController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  static void Describe(TypeBuilder<AspectRatioFitter>& type);

  AspectMode GetAspectMode() const { return aspectMode; }
  void SetAspectMode(AspectMode value) { Change(aspectMode, value); }
  float AspectRatio() const { return aspectRatio; }
  void SetAspectRatio(float value) { Change(aspectRatio, value); }

  void SetLayoutHorizontal() override { Fit(); }
  void SetLayoutVertical() override { Fit(); }

 private:
  void Fit();
  void FitToParent();

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;
};

void Describe(TypeBuilder<ContentSizeFitter::FitMode>& type);
void Describe(TypeBuilder<AspectRatioFitter::AspectMode>& type);

}  // namespace engine
