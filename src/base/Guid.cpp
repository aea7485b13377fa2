#include "base/Guid.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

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
Guid Guid::NewGuid(SeededRandom& random) {
  // The same bytes as `NextBytes` gives, without a text to hold them.
  std::array<char, sizeof bytes> drawn;
  for (char& byte : drawn) byte = static_cast<char>(random.NextBits());
  return FromRandomBytes({drawn.data(), drawn.size()});
}
Guid Guid::FromRandomBits(std::uint64_t first, std::uint64_t second) {
  std::array<char, sizeof bytes> drawn;
  for (size_t i = 0; i < 8; ++i) {
    drawn[i] = static_cast<char>(first >> (56 - 8 * i));
    drawn[8 + i] = static_cast<char>(second >> (56 - 8 * i));
  }
  return FromRandomBytes({drawn.data(), drawn.size()});
}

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
  // Groups of 8, 4, 4, 4 and 12 digits: each byte's place is fixed, so the loop unrolls without a test.
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::array<unsigned char, 16> kPlaces = {0,  2,  4,  6,  9,  11, 14, 16,
                                                     19, 21, 24, 26, 28, 30, 32, 34};
  std::string text(2 * sizeof bytes + 4, '-');
  char* const out = text.data();
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    out[kPlaces[i]] = kDigits[byte >> 4];
    out[kPlaces[i] + 1] = kDigits[byte & 15];
  }
  return text;
}

}  // namespace base
