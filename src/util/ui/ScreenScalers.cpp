/*
 * Scales a rectangle by how much the screen has changed along one axis since its layout was
 * recorded. In play, Start applies the design and Refresh repeats that each frame unless applyOnce
 * is set. While editing, Refresh records the layout, or reapplies it when locked.
 */
#include "util/ui/ScreenScalers.h"

#include "base/Describe.h"
#include "engine/application/Application.h"
#include "engine/render/Screen.h"

namespace util {
namespace {

constexpr HideFlags kNotEditable{8};

}  // namespace

void ScreenScaler::Describe(TypeBuilder<ScreenScaler>& type) {
  type.Base<Behaviour>()
      .Field("locked", &ScreenScaler::locked)
      .Field("applyOnce", &ScreenScaler::applyOnce)
      .Field("designRect", &ScreenScaler::designRect)
      .Field("designScreen", &ScreenScaler::designScreen);
}

void ScreenScaler::Apply() {
  if (designRect.IsEmpty() || designScreen.Size()[axis] <= 0) return;
  // Both sides take this one factor, which keeps the shape: from a design width of 1000 to 1500 it
  // is 1.5, and 200 by 100 becomes 300 by 150.
  const float scale = Screen::Size()[axis] / designScreen.Size()[axis];
  GetRectTransform().SetAnchoredPosition(designRect.Position() * scale);
  GetRectTransform().SetSizeDelta(designRect.Size() * scale);
}

void ScreenScaler::ApplyIfPlaying() {
  if (Application::IsPlaying()) Apply();
}

void ScreenScaler::Refresh() {
  if (Application::IsPlaying()) {
    if (!applyOnce) Apply();
  } else if (locked) {
    Apply();
    GetRectTransform().hideFlags = kNotEditable;
  } else {
    Record();
    ReleaseLock();
  }
}

void ScreenScaler::Record() {
  designRect = {GetRectTransform().AnchoredPosition(), GetRectTransform().GetRect().Size()};
  designScreen = {Vector2::Zero(), Screen::Size()};
}

void ScreenScaler::ReleaseLock() { GetRectTransform().hideFlags = HideFlags::None; }

}  // namespace util
