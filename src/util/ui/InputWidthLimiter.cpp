/*
 * Cuts an input field's text to a width budget in which a character counts 1 or 2, and, in a
 * separate panel, shows the bytes of a text in several encodings. The limiter reads the field,
 * shortens long texts roughly, then lets the mode choose which characters count as wide for one
 * shared measuring loop. The mode affects the counting alone: the result is still UTF-8.
 */
#include "util/ui/InputWidthLimiter.h"

#include <functional>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace util {
namespace {

constexpr char32_t kLastAscii = 0x7F;
constexpr char kAsciiReplacement = '?';

using WideTest = std::function<bool(char32_t)>;

/// The characters of `text` up to the one that would take the width over the budget.
std::string LimitWidth(std::string_view text, const WideTest& isWide) {
  // `NextCharacter` moves `offset` past the character, so `start` remembers where it began and the
  // cut never splits one. A wide character that meets one free unit is left out, and so is all
  // that follows it, even narrow ones.
  int width = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    width += isWide(base::NextCharacter(text, offset)) ? 2 : 1;
    if (width > InputWidthLimiter::kWidthBudget) return std::string(text.substr(0, start));
  }
  return std::string(text);
}

// Gives one byte per character, so "é" becomes a single "?" although it has two bytes in UTF-8.
std::string ToAscii(std::string_view text) {
  std::string bytes;
  for (const char32_t character : base::DecodeUtf8(text)) {
    bytes.push_back(character <= kLastAscii ? static_cast<char>(character) : kAsciiReplacement);
  }
  return bytes;
}

// Writes the low byte first: "A" gives 41 00. A character outside the basic plane gives four
// bytes.
std::string ToUtf16Bytes(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : base::ToUtf16(text)) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::string BinaryDigits(unsigned char byte) {
  std::string digits;
  // Highest bit first: 0x41 gives "01000001".
  for (int bit = 7; bit >= 0; --bit) digits.push_back(byte >> bit & 1 ? '1' : '0');
  return digits;
}

// Each character is at least 1 wide, so a text with more characters than the budget cannot fit
// whole. Cutting it first spares measuring the rest, and in the UTF-8 mode logging it.
std::string PreCut(const std::string& text) {
  const std::u32string characters = base::DecodeUtf8(text);
  if (std::ssize(characters) <= InputWidthLimiter::kWidthBudget) return text;
  return base::EncodeUtf8(std::u32string_view(characters).substr(0, InputWidthLimiter::kPreCutLength));
}

}  // namespace

void InputWidthLimiter::Describe(TypeBuilder<InputWidthLimiter>& type) {
  type.Base<Behaviour>()
      .Field("inputField", &InputWidthLimiter::inputField)
      .Field("widthMode", &InputWidthLimiter::widthMode)
      .Method("ApplyLimit", &InputWidthLimiter::ApplyLimit);
}

void InputWidthLimiter::ApplyLimit() { inputField->SetText(LimitText(widthMode)); }

std::string InputWidthLimiter::LimitText(int mode) const {
  const std::string text = PreCut(inputField->GetText());
  switch (static_cast<WidthMode>(mode)) {
    case WidthMode::Ascii: return LimitAscii(text);
    case WidthMode::PlatformDefault: return LimitDefault(text);
    case WidthMode::Utf16: return LimitUtf16(text);
    case WidthMode::Utf8: return LimitUtf8Logged(text);
  }
  // A mode outside the four gives an empty text, which `ApplyLimit` then writes into the field.
  return {};
}

// A typed "?" counts as wide as well, like the characters that ASCII can only write as "?": "a?é"
// is 1 + 2 + 2 = 5 wide.
std::string InputWidthLimiter::LimitAscii(std::string_view text) {
  return LimitWidth(text, [](char32_t character) {
    return character > kLastAscii || character == static_cast<char32_t>(kAsciiReplacement);
  });
}

// More than one byte means anything beyond ASCII. So "é" is wide here but narrow in the UTF-16
// mode, and "?" is narrow, unlike in the ASCII mode.
std::string InputWidthLimiter::LimitDefault(std::string_view text) {
  return LimitWidth(text, [](char32_t character) { return base::EncodeUtf8(character).size() > 1; });
}

// A character outside the basic plane takes two UTF-16 units; it counts as wide, like the others beyond
// Latin-1.
std::string InputWidthLimiter::LimitUtf16(std::string_view text) {
  return LimitWidth(text, [](char32_t character) { return character > 0xFF; });
}

// Counts as `LimitDefault` does, but writes two log lines for each character measured, including
// the one that breaks the budget. "é" logs "11000011 | 10101001 | ".
std::string InputWidthLimiter::LimitUtf8Logged(std::string_view text) {
  return LimitWidth(text, [text](char32_t character) {
    const std::string bytes = base::EncodeUtf8(character);
    std::string digits;
    for (const char byte : bytes) digits += BinaryDigits(static_cast<unsigned char>(byte)) + " | ";
    base::Log::Info("UTF-8 of a character of \"{}\": {}", text, digits);
    base::Log::Info("UTF-8 byte count: {}", bytes.size());
    return bytes.size() > 1;
  });
}

void EncodingTestPanel::Describe(TypeBuilder<EncodingTestPanel>& type) {
  type.Base<Behaviour>()
      .Field("inputField", &EncodingTestPanel::inputField)
      .Field("byteCountLabel", &EncodingTestPanel::byteCountLabel)
      .Field("asciiButton", &EncodingTestPanel::asciiButton)
      .Field("utf16Button", &EncodingTestPanel::utf16Button)
      .Field("defaultButton", &EncodingTestPanel::defaultButton)
      .Field("utf8Button", &EncodingTestPanel::utf8Button);
}

void EncodingTestPanel::Start() {
  asciiButton->onClick += {this, &EncodingTestPanel::ShowAscii};
  utf16Button->onClick += {this, &EncodingTestPanel::ShowUtf16};
  defaultButton->onClick += {this, &EncodingTestPanel::ShowDefault};
  utf8Button->onClick += {this, &EncodingTestPanel::ShowUtf8};
}

void EncodingTestPanel::ShowAscii() { Show("ASCII", ToAscii(inputField->GetText())); }
void EncodingTestPanel::ShowUtf16() { Show("UTF-16", ToUtf16Bytes(inputField->GetText())); }
// The field's text is already UTF-8, so this and `ShowUtf8` differ in the label alone.
void EncodingTestPanel::ShowDefault() { Show("platform default (UTF-8)", inputField->GetText()); }
void EncodingTestPanel::ShowUtf8() { Show("UTF-8", inputField->GetText()); }

// Expects encoded bytes, not characters, so the size shown is the byte count: "é" as UTF-8 gives 2
// and the decimals "195, 169, ".
void EncodingTestPanel::Show(std::string_view label, const std::string& bytes) {
  byteCountLabel->SetText(std::to_string(bytes.size()));
  std::string decimal;
  std::string hex;
  for (const char byte : bytes) {
    // Where `char` is signed, a byte above 0x7F would print as a negative number: 0xC3 as -61
    // instead of 195.
    const auto value = static_cast<unsigned char>(byte);
    decimal += std::to_string(value) + ", ";
    hex += "[" + base::ToHex(std::string_view(&byte, 1)) + "]";
  }
  base::Log::Info("Encoding \"{}\" as {}", inputField->GetText(), label);
  base::Log::Info("Bytes: {}", decimal);
  base::Log::Info("Hex: {}", hex);
}

}  // namespace util
