#include "base/Guid.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

namespace {

// The eight hex digits of four bytes, the first byte's first, all eight worked at once in one 64-bit number.
void WriteHexOfFour(const char* four, char* out) {
  // Read and written top byte first, whatever the machine's order.
  constexpr bool kLittle = std::endian::native == std::endian::little;
  std::uint32_t read = 0;
  std::memcpy(&read, four, 4);
  std::uint64_t bits = kLittle ? __builtin_bswap32(read) : read;
  // Each byte into its own 16 bits, then each half-byte into its own byte, the higher first.
  bits = (bits | bits << 16) & 0x0000FFFF0000FFFFull;
  bits = (bits | bits << 8) & 0x00FF00FF00FF00FFull;
  bits = (bits & 0x00F000F000F000F0ull) << 4 | (bits & 0x000F000F000F000Full);
  // '0' for each, and 39 more ('a' - '9' - 1) for those of 10 or more, whose sum with 6 reaches 16.
  const std::uint64_t letters = ((bits + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
  bits += 0x3030303030303030ull + letters * 39;
  if constexpr (kLittle) bits = __builtin_bswap64(bits);
  std::memcpy(out, &bits, 8);
}

}  // namespace

std::string Guid::ToString() const {
  // Groups of 8, 4, 4, 4 and 12 digits.
  char digits[32];
  for (size_t i = 0; i < sizeof bytes; i += 4) WriteHexOfFour(bytes.data() + i, digits + 2 * i);
  std::string text(2 * sizeof bytes + 4, '-');
  char* const out = text.data();
  std::memcpy(out, digits, 8);
  std::memcpy(out + 9, digits + 8, 4);
  std::memcpy(out + 14, digits + 12, 4);
  std::memcpy(out + 19, digits + 16, 4);
  std::memcpy(out + 24, digits + 20, 12);
  return text;
}

}  // namespace base
