#pragma once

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

/// The message's fields, cut at the field separator, empty ones kept; throws as `RequireText` does.
std::vector<std::string> Fields(const std::optional<std::string>& message, std::string_view where);

}  // namespace mobile
