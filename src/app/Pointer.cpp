/*
 * Plays gestures as queued input events: a gesture queues what happens next and calls `Deliver`,
 * which runs frames until the queue is empty, so that a held button or key is seen down before it
 * comes up.
 */
#include "app/Pointer.h"

#include "engine/input/Input.h"

namespace app {
namespace {

constexpr int kDragFrames = 12;
// The hand rests before it lets go, so that a list stays where it was dragged to.
constexpr int kRestFrames = 12;

}  // namespace

void Pointer::Hold(Vector2 point, float seconds) {
  InputQueue::MoveMouse(point);
  InputQueue::Press(KeyCode::Mouse0);
  Deliver();
  // The time counts from after the press was delivered. At 0 seconds no frame runs here, and
  // `Click` is just a press and a release.
  for (const double end = Time::UnscaledTime() + seconds; Time::UnscaledTime() < end;) runFrame();
  InputQueue::Release(KeyCode::Mouse0);
  Deliver();
}

void Pointer::Drag(Vector2 from, Vector2 to) {
  InputQueue::MoveMouse(from);
  InputQueue::Press(KeyCode::Mouse0);
  Deliver();
  for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
    // Frame 6 is halfway, 6 / 12, and frame 12 arrives at `to`.
    InputQueue::MoveMouse(Vector2::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Deliver();
  }
  InputQueue::Release(KeyCode::Mouse0);
  Deliver();
}

void Pointer::Tap(KeyCode key) {
  InputQueue::Press(key);
  InputQueue::Release(key);
  Deliver();
}

void Pointer::HoldKey(KeyCode key, float seconds) {
  InputQueue::Press(key);
  Deliver();
  for (const double end = Time::UnscaledTime() + seconds; Time::UnscaledTime() < end;) runFrame();
  InputQueue::Release(key);
  Deliver();
}

void Pointer::MoveTo(Vector2 point) {
  InputQueue::MoveMouse(point);
  Deliver();
}

void Pointer::Type(std::string_view text) {
  InputQueue::TypeText(text);
  Deliver();
}

void Pointer::Wait(int frames) {
  for (; frames > 0; --frames) runFrame();
}

void Pointer::Deliver() {
  do {
    runFrame();
  } while (!InputQueue::IsEmpty());
}

}  // namespace app
