#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"
#include "base/Value.h"

namespace util {

/// Writes a value tree as JSON text without any white space. Texts, lists and maps (any list or map type
/// that reflection knows, `JsonList` and `JsonMap` fastest), bools, numbers and null are written as JSON;
/// anything else as the text of its `ToString`. Outside printable ASCII every UTF-16 unit of a text is
/// escaped, so a character beyond the basic plane takes two escapes. NaN and the infinities are null.
template <base::LetterCase HexDigits>
class BasicJsonTokenWriter {
 public:
  void WriteValue(const base::Value& value);
  void WriteArray(const base::Value& list);
  void WriteObject(const base::Value& map);
  void WriteString(std::string_view text);
  /// Numbers, and the text form of what is neither number, text, list nor map.
  void WriteOther(const base::Value& value);

  const std::string& Text() const { return out; }
  std::string TakeText() { return std::move(out); }

 private:
  void WriteUnitEscape(unsigned unit);
  template <class Real>
  void WriteReal(Real number);

  std::string out;
};

/// The token codec's writer. Its escapes have upper-case hex digits.
class JsonTokenWriter : public BasicJsonTokenWriter<base::LetterCase::Upper> {};

/// The platform layer's writer, and the mobile services'. Its escapes have lower-case hex digits.
class CompactJsonWriter : public BasicJsonTokenWriter<base::LetterCase::Lower> {
 public:
  static std::string Serialize(const base::Value& value);
};

}  // namespace util
