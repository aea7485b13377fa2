/*
 * Links a value to a handle on a track in both directions. A press or drag becomes a place from 0
 * to 1 along the track, which the derived widget turns into its value; a changed value comes back
 * through UpdateVisuals, which moves the anchors of the handle or fill. Direction is applied only
 * where places meet the axis, in PlaceOf and Stretch, so the derived widgets work as if the low
 * end came first.
 */
#include "engine/ui/Slider.h"

#include "base/Describe.h"
#include "base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

Ref<RectTransform> ParentRect(const Ref<RectTransform>& part) {
  return part && part->Parent() ? part->Parent()->AsRect() : nullptr;
}

}  // namespace

void Describe(TypeBuilder<SlideDirection>& type) {
  type.Enumerator("LeftToRight", SlideDirection::LeftToRight)
      .Enumerator("RightToLeft", SlideDirection::RightToLeft)
      .Enumerator("BottomToTop", SlideDirection::BottomToTop)
      .Enumerator("TopToBottom", SlideDirection::TopToBottom);
}

void SlidingWidget::Describe(TypeBuilder<SlidingWidget>& type) {
  type.Base<Selectable>()
      .Field("handleRect", &SlidingWidget::handleRect)
      .Field("direction", &SlidingWidget::direction);
}

void SlidingWidget::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

Ref<RectTransform> SlidingWidget::Track() const { return ParentRect(handleRect); }

// Its own inverse, so one function serves both ways: reversed, 0.2 becomes 0.8, and 0.8 becomes
// 0.2.
float SlidingWidget::Directed(float place) const {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom ? 1 - place
                                                                                              : place;
}

std::optional<float> SlidingWidget::PlaceOf(const PointerEventData& event) const {
  const auto track = Track();
  // A track without length has no places, and would lead to a division by zero below.
  if (!track || track->GetRect().Size()[Axis()] <= 0) return std::nullopt;
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, event.position,
                                                                              event.pressEventCamera);
  if (!point) return std::nullopt;
  // On a track from -100 with a length of 200, a point at 50 is at 0.75, or at 0.25 when the
  // direction is reversed.
  return Directed((*point - track->GetRect().Min())[Axis()] / track->GetRect().Size()[Axis()]);
}

void SlidingWidget::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  const auto place = Accepts(event) ? PlaceOf(event) : std::nullopt;
  if (!place) return;
  const bool onHandle = handleRect && RectTransformUtility::RectangleContainsScreenPoint(
                                          *handleRect, event.position, event.pressEventCamera);
  // Keeps the handle from jumping under the pointer. Gripped at 0.55 with its centre at 0.5, it
  // has a grip of 0.05, so a drag to 0.65 puts the centre at 0.6. A press on the bare track
  // centres the handle there instead.
  grip = onHandle ? *place - HandleCenter() : 0;
  if (!onHandle) MoveHandleTo(*place);
}

void SlidingWidget::OnDrag(PointerEventData& event) {
  if (const auto place = Accepts(event) ? PlaceOf(event) : std::nullopt) MoveHandleTo(*place - grip);
}

void SlidingWidget::Stretch(RectTransform& part, float from, float to) const {
  Vector2 low = part.AnchorMin();
  Vector2 high = part.AnchorMax();
  // A reversed direction swaps the ends: 0 to 0.3 becomes 1 and 0.7, while the lower anchor must
  // stay the smaller one. The other axis keeps its anchors.
  low[Axis()] = std::min(Directed(from), Directed(to));
  high[Axis()] = std::max(Directed(from), Directed(to));
  part.SetAnchorMin(low);
  part.SetAnchorMax(high);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<SlidingWidget>()
      .Field("fillRect", &Slider::fillRect)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value)
      .Property("value", &Slider::GetValue, &Slider::SetValue);
}

void Slider::Set(float newValue, bool notify) {
  newValue = std::isnan(newValue) ? minValue : Mathf::Clamp(newValue, minValue, maxValue);
  // Halves go to the even neighbour: 2.5 becomes 2, and 3.5 becomes 4.
  if (wholeNumbers) newValue = static_cast<float>(RoundHalfToEven(newValue));
  const bool changed = Assign(value, newValue);
  // Runs even when the value stays the same, since a new bound moves its place on the track.
  UpdateVisuals();
  if (changed && notify) onValueChanged(value);
}

void Slider::SetMinValue(float bound) {
  // Setting the present value again fits it to the new bound, and raises the event only if that
  // changes it.
  if (Assign(minValue, bound)) SetValue(value);
}

void Slider::SetMaxValue(float bound) {
  if (Assign(maxValue, bound)) SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  if (Assign(wholeNumbers, whole)) SetValue(value);
}

// A slider without a handle can still be dragged, along the parent of its fill.
Ref<RectTransform> Slider::Track() const { return ParentRect(handleRect ? handleRect : fillRect); }

void Slider::UpdateVisuals() {
  const float place = NormalizedValue();
  if (handleRect) Stretch(*handleRect, place, place);
  if (!fillRect) return;
  const auto image = fillRect->GetComponent<Image>();
  // A filled image shows the share by itself, so its rectangle is left alone.
  if (image && image->GetKind() == Image::Kind::Filled) {
    image->SetFillAmount(place);
  } else {
    Stretch(*fillRect, 0, place);
  }
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
  type.Base<SlidingWidget>().Field("value", &Scrollbar::value).Field("size", &Scrollbar::size);
}

void Scrollbar::SetValue(float newValue) {
  // The value is not clamped here, because a list pulled past its end reports places outside 0 to
  // 1.
  if (newValue == value) return;
  SetValueWithoutNotify(newValue);
  onValueChanged(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
  if (Assign(value, newValue)) UpdateVisuals();
}

void Scrollbar::SetSize(float share) {
  if (Assign(size, Mathf::Clamp01(share))) UpdateVisuals();
}

void Scrollbar::MoveHandleTo(float center) {
  // Undoes HandleCenter: with a size of 0.2 the centre can run from 0.1 to 0.9, so 0.9 gives (0.9
  // - 0.1) / 0.8 = 1. A handle that fills the track has no room to move, and the divisor would be
  // zero.
  if (size < 1) SetValue(Mathf::Clamp01((center - size / 2) / (1 - size)));
}

void Scrollbar::UpdateVisuals() {
  if (handleRect) Stretch(*handleRect, HandleCenter() - size / 2, HandleCenter() + size / 2);
}

}  // namespace engine
