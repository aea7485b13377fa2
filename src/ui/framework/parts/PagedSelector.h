#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/PointerEvents.h"

namespace game {

/// Makes the `ScrollRect` beside it a carousel that comes to rest with one item on a marker. The items are
/// the active children of its content; distances are in world units.
class PagedSelector : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
 public:
  static void Describe(TypeBuilder<PagedSelector>& type);

  /// Ignores an index out of range, as `Next` and `Previous` do the ends.
  void SetIndex(int index, bool animate);
  void Next(bool animate) { SetIndex(CurrentIndex() + 1, animate); }
  void Previous(bool animate) { SetIndex(CurrentIndex() - 1, animate); }
  /// Takes in the content's present children.
  void Refresh();
  void JumpToCurrent();
  void SelectNearest();
  /// Has the next frame refresh and snap. A child that was only hidden or shown needs it.
  void MarkDirty() { dirty = true; }
  void UpdateButtons(int index) const;
  void NotifySelected() { selected(GetCurrent()); }

  /// -1 and null when there are no items.
  int CurrentIndex();
  Ref<GameObject> GetCurrent() { return GetItem(CurrentIndex()); }
  Ref<GameObject> GetItem(int index) const;
  int IndexOf(const Ref<GameObject>& item) const;
  int Count() const { return static_cast<int>(items.size()); }
  bool IsDragging() const { return dragging; }
  bool IsMoving() const { return moving; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  /// Made in the middle of the viewport if there is none.
  Ref<Transform> centreMarker;
  /// What is moved; the scroll view's content if there is none.
  Ref<RectTransform> content;
  int initialIndex = 0;
  /// From the share of `snapDuration` that has passed to the share of the remaining way that a frame covers.
  AnimationCurve moveCurve = AnimationCurve::Linear(0, 0, 1, 1);
  /// From an item's distance to its scale.
  AnimationCurve scaleCurve = AnimationCurve::Linear(0, 1, 1, 0.3f);
  Ref<GameObject> nextButton;
  Ref<GameObject> previousButton;
  /// Whether a short, fast drag steps by one item, however far it went.
  bool swipeEnabled = false;
  Vector2 swipeSpeed{100, 100};
  int maxSwipeFrames = 15;
  float snapDuration = 0.2f;
  bool autoSnap = true;
  bool scaleItems = false;

  /// It has come to rest on this item.
  Callback<Ref<GameObject>> selected;
  Callback<> dragStarted;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void CreateCentreMarker();
  void RebuildItems();
  void UpdateDistances();
  void ApplyScales() const;
  /// Also true while the current item has not been measured.
  bool IsOffCentre();
  bool IsSwipe() const;
  void MoveTo(int index, bool animate);
  void StepTowards(Vector3 target, bool animate);

  Ref<ScrollRect> scroll;
  std::vector<Ref<GameObject>> items;
  std::vector<float> distances;
  float lastLargestDistance = 0;
  float lastSmallestDistance = 0;
  int nearestIndex = 0;
  int currentIndex = 0;
  int lastChildCount = -1;
  bool dirty = true;
  bool moving = false;
  float snapTimer = 0;

  bool dragging = false;
  int dragFrames = 0;
  Vector3 dragStartPosition;
  int dragStartIndex = -1;
};

}  // namespace game
