/*
 * Turns queued key, mouse and text events into a snapshot that the query functions read. The
 * InputQueue functions append to one queue; a callback on the world's input step takes events from
 * its front, updates the held keys, the pointer and this frame's changes, then eases the axes.
 * Queries between two such steps see the same snapshot, and an event that has to wait holds back
 * all those behind it. Queries by name look up their row in the axis table first.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <set>
#include <variant>

#include "base/Errors.h"
#include "engine/input/InputAxes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct KeyChange {
  KeyCode key;
  bool down;
};
struct MouseMove {
  Vector2 position;
};
struct WheelTurn {
  Vector2 notches;
};
using InputEvent = std::variant<KeyChange, MouseMove, WheelTurn, std::string>;

/// What happened since the frame before.
struct FrameInput {
  // Holds only keys that went from up to down; a press of a key already held goes into `typed`
  // alone.
  std::set<KeyCode> pressed;
  std::set<KeyCode> released;
  std::set<KeyCode> typed;
  std::string text;
  Vector2 scroll;
};

class InputState {
 public:
  InputState() {
    // The callback captures `this`, so the state must stay at its address for as long as the world
    // can call it.
    World::Current().On(FrameStep::Input).Add(ValuesOnly([this] { Read(); }));
  }

  std::deque<InputEvent> queue;
  std::set<KeyCode> held;
  Vector2 mousePosition;
  Vector2 mouseDelta;
  FrameInput frame;
  bool multiTouchEnabled = true;
  /// The eased value of each key axis, by its row in the table.
  std::vector<float> easedAxes = std::vector<float>(InputAxes().size());

  float Raw(const InputAxis& axis) const {
    switch (axis.source) {
      case AxisSource::PointerX: return mouseDelta.x * kPointerAxisScale;
      case AxisSource::PointerY: return mouseDelta.y * kPointerAxisScale;
      case AxisSource::Wheel: return frame.scroll.y * kPointerAxisScale;
      case AxisSource::Keys: break;
    }
    // Each side counts once however many of its keys are held, and opposite sides cancel: A and
    // LeftArrow give -1, A and D give 0.
    return static_cast<float>(AnyHeld(axis.positive)) - static_cast<float>(AnyHeld(axis.negative));
  }

  bool AnyHeld(std::span<const KeyCode> keys) const {
    return std::ranges::any_of(keys, [&](KeyCode key) { return held.contains(key); });
  }

 private:
  void Read() {
    // Only the frame's changes are cleared; `held` and `mousePosition` carry over, since events
    // report changes only.
    frame = {};
    const Vector2 before = mousePosition;
    // The test runs again before each event because applying one can make the next wait. With a
    // press and a release of Space queued, this frame takes the press and the next frame the
    // release.
    while (!queue.empty() && !MustWait(queue.front())) {
      std::visit([this](const auto& event) { Apply(event); }, queue.front());
      queue.pop_front();
    }
    // The net move of the frame: from x 10 to 15 and back to 12 gives 2. It must be set before the
    // axes are eased, as `Raw` reads it.
    mouseDelta = mousePosition - before;
    EaseAxes(Time::UnscaledDeltaTime());
  }

  /// Moves towards the keys' value, and jumps to 0 first when they point the other way.
  void EaseAxes(float seconds) {
    const auto axes = InputAxes();
    for (size_t row = 0; row < axes.size(); ++row) {
      const float target = Raw(axes[row]);
      float& value = easedAxes[row];
      // With a value of 0.6 and a target of -1 the product is negative, so easing starts from 0 in
      // this same frame. A target of 0 gives no jump, and the value eases back.
      if (target * value < 0) value = 0;
      value = Mathf::MoveTowards(value, target, kAxisSensitivity * seconds);
    }
  }

  bool Changed(KeyCode key) const { return frame.pressed.contains(key) || frame.released.contains(key); }

  bool MustWait(const InputEvent& event) const {
    // After a mouse button changes, even pointer moves wait, so `MousePosition` stays where the
    // button changed for that whole frame.
    if (Changed(KeyCode::Mouse0) || Changed(KeyCode::Mouse1) || Changed(KeyCode::Mouse2)) return true;
    const auto* change = std::get_if<KeyChange>(&event);
    // `typed` is checked too because a repeat of a held key leaves `pressed` and `released`
    // untouched.
    return change && (Changed(change->key) || frame.typed.contains(change->key));
  }

  void Apply(KeyChange change) {
    if (change.key == KeyCode::None) return;
    if (change.down) frame.typed.insert(change.key);
    if (change.down && held.insert(change.key).second) frame.pressed.insert(change.key);
    // A release of a key that is not held erases nothing and so is not reported.
    if (!change.down && held.erase(change.key) > 0) frame.released.insert(change.key);
  }
  void Apply(MouseMove move) { mousePosition = move.position; }
  void Apply(WheelTurn turn) { frame.scroll += turn.notches; }
  void Apply(const std::string& text) { frame.text += text; }
};

InputState& State() { return WorldState<InputState>(); }

}  // namespace

namespace Input {

bool GetKey(KeyCode key) { return State().held.contains(key); }
bool GetKeyDown(KeyCode key) { return State().frame.pressed.contains(key); }
bool GetKeyUp(KeyCode key) { return State().frame.released.contains(key); }
bool GetKeyTyped(KeyCode key) { return State().frame.typed.contains(key); }
bool AnyKey() { return !State().held.empty(); }
bool AnyKeyDown() { return !State().frame.pressed.empty(); }
const std::string& InputString() { return State().frame.text; }

bool GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
bool GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
bool GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }
Vector2 MousePosition() { return State().mousePosition; }
Vector2 MouseScrollDelta() { return State().frame.scroll; }
Vector2 MouseDelta() { return State().mouseDelta; }

namespace {

const InputAxis& RequireAxis(std::string_view name) {
  const InputAxis* axis = FindInputAxis(name);
  if (!axis) throw ArgumentError(fmt::format("There is no input axis or button \"{}\"", name));
  return *axis;
}

bool AnyOf(std::span<const KeyCode> keys, bool (*test)(KeyCode)) { return std::ranges::any_of(keys, test); }

}  // namespace

float GetAxis(std::string_view name) {
  const InputAxis& axis = RequireAxis(name);
  if (axis.source != AxisSource::Keys) return State().Raw(axis);
  // The row number comes from pointer distance, which works only while the lookup returns an
  // element of the table itself.
  return State().easedAxes[static_cast<size_t>(&axis - InputAxes().data())];
}

float GetAxisRaw(std::string_view name) { return State().Raw(RequireAxis(name)); }

bool GetButton(std::string_view name) {
  const InputAxis& axis = RequireAxis(name);
  // Both directions count, so "Horizontal" is true for A as well as D.
  return AnyOf(axis.positive, &GetKey) || AnyOf(axis.negative, &GetKey);
}

bool GetButtonDown(std::string_view name) {
  const InputAxis& axis = RequireAxis(name);
  return AnyOf(axis.positive, &GetKeyDown) || AnyOf(axis.negative, &GetKeyDown);
}

bool GetButtonUp(std::string_view name) {
  const InputAxis& axis = RequireAxis(name);
  return AnyOf(axis.positive, &GetKeyUp) || AnyOf(axis.negative, &GetKeyUp);
}

std::vector<std::string> AxisNames() {
  std::vector<std::string> names;
  for (const InputAxis& axis : InputAxes()) names.emplace_back(axis.name);
  return names;
}

int TouchCount() { return 0; }
bool MultiTouchEnabled() { return State().multiTouchEnabled; }
void SetMultiTouchEnabled(bool value) { State().multiTouchEnabled = value; }

}  // namespace Input

namespace InputQueue {

void Press(KeyCode key) { State().queue.emplace_back(KeyChange{key, true}); }
void Release(KeyCode key) { State().queue.emplace_back(KeyChange{key, false}); }
void MoveMouse(Vector2 position) { State().queue.emplace_back(MouseMove{position}); }
void Scroll(Vector2 notches) { State().queue.emplace_back(WheelTurn{notches}); }
void TypeText(std::string_view text) { State().queue.emplace_back(std::string(text)); }

bool IsEmpty() { return State().queue.empty(); }

}  // namespace InputQueue
}  // namespace engine
