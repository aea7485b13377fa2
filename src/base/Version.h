#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A version of two to four numbers. An absent number is -1, so 1.0 comes before 1.0.0.
struct Version {
  int major = 0;
  int minor = 0;
  int build = -1;
  int revision = -1;

  static std::optional<Version> TryParse(std::string_view text);
  /// Throws `FormatError`.
  static Version Parse(std::string_view text);

  std::string ToString() const;

  auto operator<=>(const Version&) const = default;
};

}  // namespace base
