#pragma once

#include <optional>
#include <string_view>

#include "base/Ref.h"

namespace engine {

/// A key that types a character has that character's lower-case code.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab,
  Return = 13,
  Escape = 27,
  Space = 32,
  Comma = 44,
  Minus,
  Period,
  Slash,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Equals = 61,
  BackQuote = 96,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
  Mouse0 = 323,
  Mouse1,
  Mouse2,
};

/// The key of a mouse button: 0 is the left one.
constexpr KeyCode MouseButtonKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

/// The key whose enumerator has that name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

void Describe(base::TypeBuilder<KeyCode>& type);

}  // namespace engine
