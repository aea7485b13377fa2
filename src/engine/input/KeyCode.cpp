/*
 * Names the key codes for the type description and turns a name back into its code. Describe adds
 * the irregular names one by one and builds the letters and numbered keys in loops, which rely on
 * those enumerators having consecutive values. ParseKeyCode keeps no table of its own but searches
 * the enumerators of the described type.
 */
#include "engine/input/KeyCode.h"

#include <string>

#include "base/Describe.h"

namespace engine {
namespace {

/// Names the keys from `first` to `last` by a prefix and a running number.
void NumberKeys(base::TypeBuilder<KeyCode>& type, const std::string& prefix, int number, KeyCode first,
                KeyCode last) {
  // Both ends are included, and there must be no gap in between, since each value in the range
  // gets a name whether or not an enumerator has it.
  for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code) {
    type.Enumerator(prefix + std::to_string(number++), static_cast<KeyCode>(code));
  }
}

}  // namespace

void Describe(base::TypeBuilder<KeyCode>& type) {
  type.Enumerator("None", KeyCode::None)
      .Enumerator("Backspace", KeyCode::Backspace)
      .Enumerator("Tab", KeyCode::Tab)
      .Enumerator("Return", KeyCode::Return)
      .Enumerator("Escape", KeyCode::Escape)
      .Enumerator("Space", KeyCode::Space)
      .Enumerator("Comma", KeyCode::Comma)
      .Enumerator("Minus", KeyCode::Minus)
      .Enumerator("Period", KeyCode::Period)
      .Enumerator("Slash", KeyCode::Slash)
      .Enumerator("Equals", KeyCode::Equals)
      .Enumerator("BackQuote", KeyCode::BackQuote)
      .Enumerator("Delete", KeyCode::Delete)
      .Enumerator("KeypadEnter", KeyCode::KeypadEnter)
      .Enumerator("UpArrow", KeyCode::UpArrow)
      .Enumerator("DownArrow", KeyCode::DownArrow)
      .Enumerator("RightArrow", KeyCode::RightArrow)
      .Enumerator("LeftArrow", KeyCode::LeftArrow)
      .Enumerator("Insert", KeyCode::Insert)
      .Enumerator("Home", KeyCode::Home)
      .Enumerator("End", KeyCode::End)
      .Enumerator("PageUp", KeyCode::PageUp)
      .Enumerator("PageDown", KeyCode::PageDown)
      .Enumerator("RightShift", KeyCode::RightShift)
      .Enumerator("LeftShift", KeyCode::LeftShift)
      .Enumerator("RightControl", KeyCode::RightControl)
      .Enumerator("LeftControl", KeyCode::LeftControl)
      .Enumerator("RightAlt", KeyCode::RightAlt)
      .Enumerator("LeftAlt", KeyCode::LeftAlt);
  // Letters are named in upper case but coded in lower case: 'A' becomes 97, which is KeyCode::A,
  // the value after BackQuote.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    type.Enumerator({letter}, static_cast<KeyCode>(letter - 'A' + 'a'));
  NumberKeys(type, "Alpha", 0, KeyCode::Alpha0, KeyCode::Alpha9);
  // Counts from 1, unlike the digits and mouse buttons: F1 is 282 and F12 is 293.
  NumberKeys(type, "F", 1, KeyCode::F1, KeyCode::F12);
  NumberKeys(type, "Mouse", 0, KeyCode::Mouse0, KeyCode::Mouse2);
}

// The match is exact, so "a" does not find A. An unknown name gives nullopt, which differs from
// the valid answer KeyCode::None for "None".
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (const auto& [known, code] : base::TypeOf<KeyCode>().enumerators) {
    if (known == name) return static_cast<KeyCode>(code);
  }
  return std::nullopt;
}

}  // namespace engine
