#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace base {

class SeededRandom;

/// A 128-bit identifier; the default is all zeros.
class Guid {
 public:
  /// A random one, different in every run.
  static Guid NewGuid();
  /// A random one that follows from the generator's seed.
  static Guid NewGuid(SeededRandom& random);
  /// One made from 128 random bits, `first` giving the first eight bytes from its top down; six of the bits
  /// give way to the version and variant marks.
  static Guid FromRandomBits(std::uint64_t first, std::uint64_t second);

  /// 32 hex digits, with or without the four hyphens and braces.
  static std::optional<Guid> TryParse(std::string_view text);
  /// Throws `FormatError`.
  static Guid Parse(std::string_view text);

  bool IsEmpty() const { return *this == Guid(); }
  /// Lower case, as 8-4-4-4-12 digits.
  std::string ToString() const;
  /// The 32 digits alone.
  std::string ToDigits() const;

  auto operator<=>(const Guid&) const = default;

 private:
  static Guid FromRandomBytes(BytesView random);

  std::array<char, 16> bytes{};
};

}  // namespace base
