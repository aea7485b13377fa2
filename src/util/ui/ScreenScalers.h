#pragma once

#include "util/Util.h"

namespace util {

/// Keeps its rectangle at the share of the screen, and in the shape, that it was laid out with.
class ScreenScaler : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScreenScaler>& type);

  /// Does nothing until a layout has been recorded.
  void Apply();
  void ApplyIfPlaying();
  /// Each frame. While the game is being edited it records the layout, or when `locked` holds it.
  void Refresh();
  /// Takes the present place, size and screen as the design.
  void Record();
  /// Makes the rectangle editable again.
  void ReleaseLock();

  bool locked = false;
  /// It does not follow later changes of the screen.
  bool applyOnce = false;
  /// The anchored position and the size, on a screen of the size of `designScreen`.
  Rect designRect;
  Rect designScreen;

 protected:
  explicit ScreenScaler(int axis) : axis(axis) {}

  void Start() override { ApplyIfPlaying(); }
  void OnDisable() override { ReleaseLock(); }

 private:
  void Update() override { Refresh(); }

  int axis;
};

class ScreenWidthScaler : public ScreenScaler {
 public:
  ScreenWidthScaler() : ScreenScaler(0) {}
};

class ScreenHeightScaler : public ScreenScaler {
 public:
  ScreenHeightScaler() : ScreenScaler(1) {}
};

}  // namespace util
