#pragma once

#include <string>
#include <string_view>

#include "util/Util.h"

namespace engine {
class Button;
class InputField;
class TextLabel;
}  // namespace engine

namespace util {

/// How `InputWidthLimiter` tells a wide character (2 units) from a narrow one (1 unit).
enum class WidthMode {
  /// Wide outside ASCII, and a typed "?" too.
  Ascii = 1,
  /// Wide when the platform's own encoding, UTF-8 here, takes more than a byte.
  PlatformDefault = 2,
  /// Wide when its UTF-16 high byte is set, or when it takes two UTF-16 units.
  Utf16 = 3,
  /// Wide when UTF-8 takes more than a byte; logs every character's bytes.
  Utf8 = 4,
};

/// Cuts the text of an input field to a display width of 10 units. Other modes than the four empty it.
class InputWidthLimiter : public Behaviour {
 public:
  static void Describe(TypeBuilder<InputWidthLimiter>& type);

  static constexpr int kWidthBudget = 10;
  /// A longer text is cut to this many characters before it is measured.
  static constexpr int kPreCutLength = 11;

  Ref<InputField> inputField;
  int widthMode = static_cast<int>(WidthMode::Ascii);

  void ApplyLimit();
  std::string LimitText(int mode) const;

  static std::string LimitAscii(std::string_view text);
  static std::string LimitDefault(std::string_view text);
  static std::string LimitUtf16(std::string_view text);
  static std::string LimitUtf8Logged(std::string_view text);
};

/// A developer panel: each button shows how many bytes the input takes in its encoding, and logs them.
class EncodingTestPanel : public Behaviour {
 public:
  static void Describe(TypeBuilder<EncodingTestPanel>& type);

  Ref<InputField> inputField;
  Ref<TextLabel> byteCountLabel;
  Ref<Button> asciiButton;
  Ref<Button> utf16Button;
  Ref<Button> defaultButton;
  Ref<Button> utf8Button;

  void ShowAscii();
  void ShowUtf16();
  void ShowDefault();
  void ShowUtf8();

 protected:
  void Start() override;

 private:
  void Show(std::string_view label, const std::string& bytes);
};

}  // namespace util
