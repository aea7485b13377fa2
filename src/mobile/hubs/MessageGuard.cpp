#include "mobile/hubs/MessageGuard.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/application/Debug.h"
#include "mobile/native/Separators.h"

namespace mobile {

void WarnMalformed(std::string_view where, std::string_view why) {
  engine::Debug::LogWarning(std::string(where) + " ignored a malformed message: " + std::string(why));
}

const std::string& RequireText(const std::optional<std::string>& message, std::string_view where) {
  if (!message) throw base::FormatError(std::string(where) + ": the message holds no text");
  return *message;
}

// Counted first, so that a long answer fills its list without growing it.
std::vector<std::string> Fields(const std::optional<std::string>& message, std::string_view where) {
  const std::string_view text = RequireText(message, where);
  std::vector<std::string> fields;
  fields.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), kFieldSeparator[0])) + 1);
  for (size_t start = 0;;) {
    const size_t end = text.find(kFieldSeparator[0], start);
    fields.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

FieldReader::FieldReader(const std::optional<std::string>& message, std::string_view where)
    : text(RequireText(message, where)), where(where) {
  FindEnd();
}

std::string_view FieldReader::Peek() const {
  if (AtEnd()) ThrowMissing();
  return text.substr(next, end - next);
}

std::string_view FieldReader::Next() {
  const std::string_view field = Peek();
  next = end + 1;
  ++read;
  if (!AtEnd()) FindEnd();
  return field;
}

void FieldReader::FindEnd() { end = std::min(text.find(kFieldSeparator[0], next), text.size()); }

void FieldReader::ThrowMissing() const {
  const auto pieces = static_cast<size_t>(std::count(text.begin(), text.end(), kFieldSeparator[0])) + 1;
  throw base::RangeError(
      fmt::format("{}: the text has {} pieces, piece {} is missing", where, pieces, read + 1));
}

}  // namespace mobile
