/*
 * Settles what size an object asks for when several of its components have a say, and applies the
 * answers to a subtree. A change marks the topmost rectangle whose layout it can affect. A rebuild
 * finishes x before it starts on y, because a height may depend on a width that is already set.
 * The fitters rely on sizes gathered earlier in the same pass.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <limits>

#include "base/Describe.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {
namespace {

/// The size that wins among those offered so far.
struct Bid {
  // A higher priority wins even with a smaller size, an equal one keeps the larger size, and a
  // negative size is dropped before its priority can count. Offers of 80 at priority 0, 50 at 1
  // and 60 at 1 leave 60, in whatever order they come.
  void Offer(float offeredSize, int offeredPriority) {
    if (offeredSize < 0 || offeredPriority < priority) return;
    size = offeredPriority > priority ? offeredSize : std::max(size, offeredSize);
    priority = offeredPriority;
  }

  float size = 0;
  int priority = std::numeric_limits<int>::min();
};

void ForEachActiveChild(const Transform& parent, auto visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const auto child = parent.GetChild(i).AsRect();
    if (child && child->GetGameObject().ActiveSelf()) visit(*child);
  }
}

void GatherSizes(RectTransform& rect, int axis) {
  const GameObject& object = rect.GetGameObject();
  // Children go first because a group adds up their sizes in its own `CalculateLayoutInput`.
  // Without an enabled group the descent ends, but the object's own elements are still asked.
  if (FindEnabled<ILayoutGroup>(object)) {
    ForEachActiveChild(rect, [&](RectTransform& child) { GatherSizes(child, axis); });
  }
  ForEachEnabled<ILayoutElement>(object,
                                 [&](ILayoutElement& element) { element.CalculateLayoutInput(axis); });
}

void RunControllers(RectTransform& rect, int axis) {
  bool controlled = false;
  const auto run = [&](ILayoutController& controller) {
    controlled = true;
    axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
  };
  // The object's own size has to be settled before its groups divide it among the children.
  ForEachEnabled<ILayoutSelfController>(rect.GetGameObject(), run);
  ForEachEnabled<ILayoutGroup>(rect.GetGameObject(), run);
  if (controlled) ForEachActiveChild(rect, [&](RectTransform& child) { RunControllers(child, axis); });
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
  // Each of the three has its own winner: a `LayoutElement` that sets only `minWidth` decides the
  // minimum and leaves the preferred width to elements of lower priority.
  Bid min, preferred, flexible;
  ForEachEnabled<ILayoutElement>(rect.GetGameObject(), [&](ILayoutElement& element) {
    const LayoutSizes sizes = element.GetLayoutSizes(axis);
    min.Offer(sizes.min, element.LayoutPriority());
    preferred.Offer(sizes.preferred, element.LayoutPriority());
    flexible.Offer(sizes.flexible, element.LayoutPriority());
  });
  return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  // A new size here can change what every group above asks for, so the climb goes on until a
  // parent has no enabled group.
  Ref<Transform> root = rect;
  while (root->Parent() && FindEnabled<ILayoutGroup>(root->Parent()->GetGameObject())) root = root->Parent();
  if (root != rect || FindEnabled<ILayoutController>(rect.GetGameObject())) {
    CanvasUpdateRegistry::RegisterLayoutRoot(root->GetRectTransform());
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  for (const int axis : {0, 1}) {
    GatherSizes(rect, axis);
    RunControllers(rect, axis);
  }
}

void LayoutBehaviour::Describe(TypeBuilder<LayoutBehaviour>& type) { type.Base<UIBehaviour>(); }

void LayoutBehaviour::SetDirty() {
  // `OnDisable` calls the rebuilder directly and so goes without this test.
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Base<LayoutBehaviour>()
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) {
  return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                   : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
}

void Describe(TypeBuilder<ContentSizeFitter::FitMode>& type) {
  using enum ContentSizeFitter::FitMode;
  type.Enumerator("Unconstrained", Unconstrained)
      .Enumerator("MinSize", MinSize)
      .Enumerator("PreferredSize", PreferredSize);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Base<LayoutBehaviour>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  const LayoutSizes sizes = LayoutUtility::GetSizes(GetRectTransform(), axis);
  GetRectTransform().SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void Describe(TypeBuilder<AspectRatioFitter::AspectMode>& type) {
  using enum AspectRatioFitter::AspectMode;
  type.Enumerator("None", None)
      .Enumerator("WidthControlsHeight", WidthControlsHeight)
      .Enumerator("HeightControlsWidth", HeightControlsWidth)
      .Enumerator("FitInParent", FitInParent)
      .Enumerator("EnvelopeParent", EnvelopeParent);
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
  type.Base<LayoutBehaviour>()
      .Field("aspectMode", &AspectRatioFitter::aspectMode)
      .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::Fit() {
  // Written as a negation so that NaN is turned away along with zero and negative ratios.
  if (aspectMode == AspectMode::None || !(aspectRatio > 0)) return;
  RectTransform& rect = GetRectTransform();
  if (aspectMode == AspectMode::WidthControlsHeight) {
    rect.SetSizeWithCurrentAnchors(1, rect.GetRect().width / aspectRatio);
  } else if (aspectMode == AspectMode::HeightControlsWidth) {
    rect.SetSizeWithCurrentAnchors(0, rect.GetRect().height * aspectRatio);
  } else {
    FitToParent();
  }
}

void AspectRatioFitter::FitToParent() {
  RectTransform& rect = GetRectTransform();
  const auto parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
  if (!parent) return;

  const Vector2 room = parent->GetRect().Size();
  // Tells whether the parent's width is taken over whole, or its height. In a parent of 400 by 300
  // with a ratio of 2, the full height would need a width of 600: `FitInParent` takes the width
  // and becomes 400 by 200, `EnvelopeParent` takes the height and becomes 600 by 300.
  const bool widthRules = (room.y * aspectRatio > room.x) == (aspectMode == AspectMode::FitInParent);
  const Vector2 size =
      widthRules ? Vector2(room.x, room.x / aspectRatio) : Vector2(room.y * aspectRatio, room.y);
  // Stretched over the parent, it hears when that is resized.
  rect.SetAnchorMin(Vector2::Zero());
  rect.SetAnchorMax(Vector2::One());
  rect.SetAnchoredPosition(Vector2::Zero());
  // Between stretched anchors this is the difference from the parent's size: 0 by -100 for 400 by
  // 200 in 400 by 300.
  rect.SetSizeDelta(size - room);
}

}  // namespace engine
