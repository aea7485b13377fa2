#pragma once

#include <optional>

#include "engine/ui/Button.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
void Describe(TypeBuilder<SlideDirection>& type);

/// Base of the widgets whose handle is dragged along a track, which is the handle's parent.
class SlidingWidget : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  static void Describe(TypeBuilder<SlidingWidget>& type);

  void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  Event<float> onValueChanged;

 protected:
  void OnEnable() override;

  /// Places along the track run from 0, at the lowest value's end, to 1.
  virtual float HandleCenter() const = 0;
  virtual void MoveHandleTo(float center) = 0;
  virtual void UpdateVisuals() = 0;
  virtual Ref<RectTransform> Track() const;

  /// Anchors `part` between two places along its parent.
  void Stretch(RectTransform& part, float from, float to) const;

  Ref<RectTransform> handleRect;

 private:
  int Axis() const {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
  }
  /// Between places along the track and fractions of the axis, either way.
  float Directed(float place) const;
  std::optional<float> PlaceOf(const PointerEventData& event) const;

  SlideDirection direction = SlideDirection::LeftToRight;
  /// Where the handle was gripped, from its centre.
  float grip = 0;
};

/// Chooses a number. The event is raised whenever the value changes: from code too, and when a new bound
/// clamps it.
class Slider : public SlidingWidget {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  float GetValue() const { return value; }
  void SetValue(float newValue) { Set(newValue, true); }
  void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
  float NormalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }
  void SetNormalizedValue(float fraction) { SetValue(Mathf::Lerp(minValue, maxValue, fraction)); }
  float MinValue() const { return minValue; }
  void SetMinValue(float bound);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float bound);
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool whole);

 protected:
  float HandleCenter() const override { return NormalizedValue(); }
  void MoveHandleTo(float center) override { SetNormalizedValue(center); }
  void UpdateVisuals() override;
  Ref<RectTransform> Track() const override;

 private:
  void Set(float newValue, bool notify);

  /// Stretched to the value, or filled to it if it is a filled image.
  Ref<RectTransform> fillRect;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
};

class Scrollbar : public SlidingWidget {
 public:
  static void Describe(TypeBuilder<Scrollbar>& type);

  /// From 0 to 1, and beyond while a list is pulled past its end.
  float GetValue() const { return value; }
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  /// The handle's share of the track.
  float Size() const { return size; }
  void SetSize(float share);

 protected:
  float HandleCenter() const override { return Mathf::Clamp01(value) * (1 - size) + size / 2; }
  void MoveHandleTo(float center) override;
  void UpdateVisuals() override;

 private:
  float value = 0;
  float size = 0.2f;
};

}  // namespace engine
