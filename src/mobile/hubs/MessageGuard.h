#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace mobile {

/// Writes the one warning of a message that a receiver refused, naming the receiver and its method.
void WarnMalformed(std::string_view where, std::string_view why);

/// Reads a message with `read`; a text it refuses gives the one warning and nothing. Only reading is guarded:
/// the events raised afterwards are not.
template <class Read>
auto ReadMessage(std::string_view where, Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const base::Error& error) {
    WarnMalformed(where, error.what());
    return std::nullopt;
  }
}

/// The message's text; throws `FormatError` naming `where` when the native side sent none.
const std::string& RequireText(const std::optional<std::string>& message, std::string_view where);
/// The same for a message that is lent as a view.
std::string_view RequireView(std::optional<std::string_view> message, std::string_view where);

/// The message's fields, cut at the field separator, empty ones kept; throws as `RequireText` does.
std::vector<std::string> Fields(std::optional<std::string_view> message, std::string_view where);

/// Reads a message's fields in order where they lie, cut at the field separator, empty ones kept: nothing is
/// copied, so the message must outlive the views. A missing field throws `RangeError` naming `where`.
class FieldReader {
 public:
  /// Throws as `RequireText` does.
  FieldReader(std::optional<std::string_view> message, std::string_view where);

  /// Whether every field has been read.
  bool AtEnd() const { return next > text.size(); }
  /// The field that `Next` would give, left unread.
  std::string_view Peek() const {
    if (AtEnd()) [[unlikely]]
      ThrowMissing();
    return text.substr(next, end - next);
  }
  std::string_view Next() {
    const std::string_view field = Peek();
    next = end + 1;
    ++read;
    if (!AtEnd()) FindEnd();
    return field;
  }

 private:
  static constexpr size_t kBlock = 64;

  void FindEnd() {
    while (separators == 0) {
      block += kBlock;
      if (block >= text.size()) {
        end = text.size();
        return;
      }
      separators = SeparatorsAt(block);
    }
    end = block + static_cast<size_t>(std::countr_zero(separators));
    separators &= separators - 1;
  }
  /// A bit for each separator among the (at most) `kBlock` characters from `at`, the lowest for the first.
  uint64_t SeparatorsAt(size_t at) const;
  [[noreturn]] void ThrowMissing() const;

  std::string_view text;
  std::string_view where;
  /// Where the next field starts, past the end once the last is read, and where it ends: each field is
  /// looked for once, however often it is peeked at.
  size_t next = 0;
  size_t end = 0;
  size_t read = 0;
  /// The text is searched a block at a time: the separators of the block from `block` that are still ahead.
  size_t block = 0;
  uint64_t separators = 0;
};

}  // namespace mobile
