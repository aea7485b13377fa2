#pragma once

#include <functional>

#include "app/App.h"
#include "engine/input/KeyCode.h"

namespace app {

/// A player's hand: gestures as real input, spread over frames.
class Pointer {
 public:
  /// `runFrame` may throw, to give a gesture up.
  explicit Pointer(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

  void Click(Vector2 point) { Hold(point, 0); }
  void Hold(Vector2 point, float seconds);
  void Drag(Vector2 from, Vector2 to);
  void Tap(KeyCode key);
  /// Presses the key, runs frames for `seconds` of game time, and lets it go.
  void HoldKey(KeyCode key, float seconds);
  /// In pixels from the bottom left; no button changes.
  void MoveTo(Vector2 point);
  void Type(std::string_view text);
  /// Lets frames pass, touching nothing.
  void Wait(int frames);

 private:
  void Deliver();

  std::function<void()> runFrame;
};

}  // namespace app
