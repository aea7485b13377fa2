#include "mobile/hubs/MessageGuard.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fmt/format.h>

#include "engine/application/Debug.h"
#include "mobile/native/Separators.h"

namespace mobile {

void WarnMalformed(std::string_view where, std::string_view why) {
  engine::Debug::LogWarning(std::string(where) + " ignored a malformed message: " + std::string(why));
}

namespace {

[[noreturn]] void ThrowNoText(std::string_view where) {
  throw base::FormatError(std::string(where) + ": the message holds no text");
}

}  // namespace

const std::string& RequireText(const std::optional<std::string>& message, std::string_view where) {
  if (!message) ThrowNoText(where);
  return *message;
}

std::string_view RequireView(std::optional<std::string_view> message, std::string_view where) {
  if (!message) ThrowNoText(where);
  return *message;
}

// Counted first, so that a long answer fills its list without growing it.
std::vector<std::string> Fields(std::optional<std::string_view> message, std::string_view where) {
  const std::string_view text = RequireView(message, where);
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

FieldReader::FieldReader(std::optional<std::string_view> message, std::string_view where)
    : text(RequireView(message, where)), where(where) {
  if (!text.empty()) separators = SeparatorsAt(0);
  FindEnd();
}

// Most fields are a few characters long, too short for a library search per field to pay its way, so each
// block of the text is compared with the separator at once and its fields are then found by their bits.
uint64_t FieldReader::SeparatorsAt(size_t at) const {
  const size_t length = std::min(kBlock, text.size() - at);
  const char* characters = text.data() + at;
  alignas(16) char last[kBlock];
  if (length < kBlock) {
    // The end of the text, in a block of its own: what lies past it is masked off below.
    std::memset(last, 0, kBlock);
    std::memcpy(last, characters, length);
    characters = last;
  }
  uint64_t found = 0;
#if defined(__SSE2__)
  const __m128i separator = _mm_set1_epi8(kFieldSeparator[0]);
  for (size_t i = 0; i < kBlock; i += 16) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(characters + i));
    const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, separator)));
    found |= static_cast<uint64_t>(bits) << i;
  }
#else
  for (size_t i = 0; i < kBlock; ++i)
    found |= static_cast<uint64_t>(characters[i] == kFieldSeparator[0]) << i;
#endif
  return length < kBlock ? found & ((uint64_t{1} << length) - 1) : found;
}

void FieldReader::ThrowMissing() const {
  const auto pieces = static_cast<size_t>(std::count(text.begin(), text.end(), kFieldSeparator[0])) + 1;
  throw base::RangeError(
      fmt::format("{}: the text has {} pieces, piece {} is missing", where, pieces, read + 1));
}

}  // namespace mobile
