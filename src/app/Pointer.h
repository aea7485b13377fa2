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
  /// The two halves of a hold, for a look at what shows while the button is down.
  void Press(Vector2 point);
  void Release();
  /// Glides there from where the pointer is, held or not.
  void MoveTo(Vector2 point);
  void Drag(Vector2 from, Vector2 to);
  void Tap(KeyCode key);
  /// Presses the key, runs frames for `seconds` of game time, and lets it go.
  void HoldKey(KeyCode key, float seconds);
  /// Puts the pointer there at once, in pixels from the bottom left; no button changes.
  void PlaceAt(Vector2 point);
  void Type(std::string_view text);
  /// Lets frames pass, touching nothing.
  void Wait(int frames);

 private:
  void Deliver();

  std::function<void()> runFrame;
};

}  // namespace app
