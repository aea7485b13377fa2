#include "mobile/hubs/MessageGuard.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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

// Most fields are a few characters long, too short for a library search to pay its way, so the text is read
// eight characters at a time, each word tested for the separator at once.
void FieldReader::FindEnd() {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  constexpr uint64_t kSeparators = kOnes * static_cast<unsigned char>(kFieldSeparator[0]);
  size_t at = next;
  if constexpr (std::endian::native == std::endian::little) {
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, text.data() + at, sizeof word);
      const uint64_t differs = word ^ kSeparators;
      // The lowest high bit set marks the first byte that equals the separator; higher ones may be false.
      if (const uint64_t found = (differs - kOnes) & ~differs & kHighs) {
        end = at + static_cast<size_t>(std::countr_zero(found)) / 8;
        return;
      }
    }
  }
  while (at < text.size() && text[at] != kFieldSeparator[0]) ++at;
  end = at;
}

void FieldReader::ThrowMissing() const {
  const auto pieces = static_cast<size_t>(std::count(text.begin(), text.end(), kFieldSeparator[0])) + 1;
  throw base::RangeError(
      fmt::format("{}: the text has {} pieces, piece {} is missing", where, pieces, read + 1));
}

}  // namespace mobile
