#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

/// The keyboard and the mouse as they were when this frame's input was read. Mouse buttons are 0 (left),
/// 1 (right) and 2 (middle), and are keys as well.
namespace engine::Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// Like `GetKeyDown`, and again each time a held key repeats; for editing text.
bool GetKeyTyped(KeyCode key);
bool AnyKey();
bool AnyKeyDown();
/// The printable text typed in this frame, in UTF-8.
const std::string& InputString();

bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
/// In pixels from the bottom left of the screen.
Vector2 MousePosition();
/// In notches of the wheel; up is positive.
Vector2 MouseScrollDelta();

/// The pointer's move since the frame before, in pixels.
Vector2 MouseDelta();

// Axes and buttons by name, from the fixed table of docs/scripts.md. An unknown name is an `ArgumentError`.

/// From -1 to 1, easing towards where the keys point; for the pointer and the wheel, their move this frame.
float GetAxis(std::string_view name);
/// Without easing: -1, 0 or 1 for keys.
float GetAxisRaw(std::string_view name);
/// Whether one of the name's keys is held.
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
/// The names of the table, in its order.
std::vector<std::string> AxisNames();

/// Always 0: on a desktop a touch screen acts as the mouse.
int TouchCount();
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool value);

}  // namespace engine::Input

/// Where the window, a script or a test puts input. It shows from the next frame on, in order. What follows a
/// press or release of a mouse button, or a key's second change, waits a frame more, so that none is missed.
namespace engine::InputQueue {

void Press(KeyCode key);
void Release(KeyCode key);
void MoveMouse(Vector2 position);
void Scroll(Vector2 notches);
void TypeText(std::string_view text);

/// Whether the game has seen all that was put in.
bool IsEmpty();

}  // namespace engine::InputQueue
