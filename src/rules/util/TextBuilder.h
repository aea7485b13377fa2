#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Format.h"

namespace rules {

/// A growable text with chainable edits. Lengths and positions count characters.
class TextBuilder {
 public:
  static TextBuilder Create(int capacity);
  static TextBuilder Small() { return Create(64); }
  static TextBuilder Medium() { return Create(256); }
  static TextBuilder Large() { return Create(1024); }

  /// The first thread to ask gets one shared builder, emptied each time; any other gets a new one.
  static std::shared_ptr<TextBuilder> Acquire();

  /// Takes a text, a character, a number or a bool.
  TextBuilder& Append(const base::FormatArg& value);
  TextBuilder& Append(const TextBuilder& other);
  /// Throws `RangeError` when the stretch is not inside the text.
  TextBuilder& Remove(int start, int count);
  TextBuilder& Replace(std::string_view from, std::string_view to);
  TextBuilder& ToLowerCase();
  TextBuilder& ToUpperCase();

  /// A text of nothing but white space is left as it is.
  TextBuilder& TrimStart();
  TextBuilder& TrimEnd();
  TextBuilder& Trim() { return TrimEnd().TrimStart(); }

  /// Gives up the buffer too.
  void Reset() { std::u32string().swap(buffer); }

  int Length() const { return static_cast<int>(buffer.size()); }
  /// Shortens the text, or pads it with zero characters.
  void SetLength(int length);
  int Capacity() const { return static_cast<int>(buffer.capacity()); }
  void SetCapacity(int capacity);

  std::string ToString() const;

 private:
  std::u32string buffer;
};

}  // namespace rules
