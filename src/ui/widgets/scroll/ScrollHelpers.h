#pragma once

#include <deque>
#include <vector>

#include "core/Game.h"

namespace game {

/// Base of the components that take over the items of the `ScrollRect` beside them. The content's layout
/// places the items once, and is switched off for good at the first scroll.
class ScrollItemDriver : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScrollItemDriver>& type);

  /// Takes the content's present children as the items.
  void Init();
  void OnScroll();

  /// The owner calls `Init` once it has made the items.
  bool initOnDemand = false;

 protected:
  void Start() override;

  virtual void OnInit() {}
  /// Before the layout is switched off. There is at least one item.
  virtual void MeasureItems() = 0;
  virtual void UpdateItems() = 0;

  Ref<ScrollRect> scrollView;
  std::vector<Ref<RectTransform>> items;
  bool horizontal = false;
  bool vertical = false;

 private:
  void FreezeLayout();

  bool laidOut = false;
};

/// Makes a row or column of equally spaced items endless: one that leaves at an end comes in at the other.
class WrapAroundScroll : public ScrollItemDriver {
 public:
  /// It falls as the list moves on.
  float GetScrollPosition() const;
  /// The distance between neighbours.
  float GetStep() const { return step; }
  /// The slot of the item that is now on top or leftmost; the items began in the slots from 0.
  int FirstSlot() const { return firstSlot; }

 protected:
  void OnInit() override;
  void MeasureItems() override;
  void UpdateItems() override;

 private:
  void PutInSlot(RectTransform& item, int slot) const;

  std::deque<Ref<RectTransform>> chain;
  float step = 0;
  int firstSlot = 0;
};

/// Deactivates the items of a long, fixed list that are well out of view.
class ScrollItemCuller : public ScrollItemDriver {
 protected:
  void MeasureItems() override;
  void UpdateItems() override;

 private:
  /// From the view's origin.
  Vector2 margin;
};

/// Stacks its children, hidden ones too, from the top without gaps, and takes their total height.
class VerticalStackLayout : public Behaviour {
 public:
  void Relayout();
  float TotalHeight() const { return totalHeight; }

 protected:
  void Start() override { Relayout(); }

 private:
  float totalHeight = 0;
};

}  // namespace game
