/*
 * Edits text held as one char32_t per character, decoded from UTF-8 on the way in and encoded
 * again by ToString, so positions need no byte arithmetic.
 */
#include "rules/util/TextBuilder.h"

#include <algorithm>
#include <thread>

#include "base/Errors.h"
#include "protocol/Proto.h"

namespace rules {

TextBuilder TextBuilder::Create(int capacity) {
  TextBuilder builder;
  builder.SetCapacity(capacity);
  return builder;
}

std::shared_ptr<TextBuilder> TextBuilder::Acquire() {
  // Set by the first call, whose thread then owns the shared builder. Each later Acquire on that
  // thread empties the same object, so an earlier holder must have taken its text with ToString by
  // then.
  static const std::thread::id ownerThread = std::this_thread::get_id();
  static const auto shared = std::make_shared<TextBuilder>(Large());
  if (std::this_thread::get_id() != ownerThread) return std::make_shared<TextBuilder>(Small());
  shared->SetLength(0);
  return shared;
}

TextBuilder& TextBuilder::Append(const FormatArg& value) {
  buffer += DecodeUtf8(ToText(value));
  return *this;
}

TextBuilder& TextBuilder::Append(const TextBuilder& other) {
  buffer += other.buffer;
  return *this;
}

TextBuilder& TextBuilder::Remove(int start, int count) {
  // Comparing with what is left after `start` avoids an overflow of `start + count`. At length 5,
  // start 3 allows a count of 2 but not 3, and start 6 fails for any count.
  if (start < 0 || count < 0 || count > Length() - start)
    throw RangeError("The stretch is not inside the text");
  buffer.erase(start, count);
  return *this;
}

TextBuilder& TextBuilder::Replace(std::string_view from, std::string_view to) {
  buffer.assign(std::u32string_view(DecodeUtf8(base::Replace(ToString(), from, to))));
  return *this;
}

TextBuilder& TextBuilder::ToLowerCase() {
  for (char32_t& character : buffer) character = ToLower(character);
  return *this;
}

TextBuilder& TextBuilder::ToUpperCase() {
  for (char32_t& character : buffer) character = ToUpper(character);
  return *this;
}

TextBuilder& TextBuilder::TrimStart() {
  const auto first = std::ranges::find_if_not(buffer, IsWhiteSpace);
  if (first != buffer.end()) buffer.erase(buffer.begin(), first);
  return *this;
}

TextBuilder& TextBuilder::TrimEnd() {
  const auto last = std::find_if_not(buffer.rbegin(), buffer.rend(), IsWhiteSpace);
  // The base of the reverse iterator is the place just behind the last character to keep.
  if (last != buffer.rend()) buffer.erase(last.base(), buffer.end());
  return *this;
}

void TextBuilder::SetLength(int length) {
  if (length < 0) throw RangeError("A length cannot be negative");
  buffer.resize(length);
}

void TextBuilder::SetCapacity(int capacity) {
  if (capacity < Length()) throw RangeError("The capacity is less than the length");
  // Reserving alone never lowers a capacity, so the spare room is given back first.
  buffer.shrink_to_fit();
  buffer.reserve(capacity);
}

std::string TextBuilder::ToString() const { return EncodeUtf8(buffer); }

}  // namespace rules
