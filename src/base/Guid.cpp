#include "base/Guid.h"

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Errors.h"
#include "base/SeededRandom.h"

namespace base {

Guid Guid::FromRandomBytes(BytesView random) {
  Guid guid;
  random.copy(guid.bytes.data(), guid.bytes.size());
  // The version and variant marks of a random identifier.
  guid.bytes[6] = static_cast<char>((guid.bytes[6] & 0x0F) | 0x40);
  guid.bytes[8] = static_cast<char>((guid.bytes[8] & 0x3F) | 0x80);
  return guid;
}

Guid Guid::NewGuid() { return FromRandomBytes(SecureRandomBytes(sizeof bytes)); }
Guid Guid::NewGuid(SeededRandom& random) { return FromRandomBytes(random.NextBytes(sizeof bytes)); }

std::optional<Guid> Guid::TryParse(std::string_view text) {
  std::string bare = ToLower(Trim(text));
  if (bare.starts_with('{') && bare.ends_with('}')) bare = bare.substr(1, bare.size() - 2);
  const std::string digits = Replace(bare, "-", "");
  if (digits.size() != 2 * sizeof bytes || digits.find_first_not_of("0123456789abcdef") != digits.npos) {
    return std::nullopt;
  }
  Guid guid;
  FromHex(digits).copy(guid.bytes.data(), guid.bytes.size());
  if (bare != digits && bare != guid.ToString()) return std::nullopt;
  return guid;
}

Guid Guid::Parse(std::string_view text) {
  if (const auto guid = TryParse(text)) return *guid;
  throw FormatError(fmt::format("\"{}\" is not a GUID", text));
}

std::string Guid::ToDigits() const { return ToHex({bytes.data(), bytes.size()}); }

std::string Guid::ToString() const {
  std::string text = ToDigits();
  for (const int place : {20, 16, 12, 8}) text.insert(place, "-");
  return text;
}

}  // namespace base
