#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An IPv4 or IPv6 address with a port.
struct Endpoint {
  enum class Family { V4, V6 };

  /// From an address literal such as "127.0.0.1" or "::1"; nothing for a host name or a port outside 0-65535.
  static std::optional<Endpoint> FromLiteral(std::string_view host, int port);

  Family family = Family::V4;
  /// The first 4 bytes for IPv4, in network order.
  std::array<uint8_t, 16> address{};
  int port = 0;

  /// "127.0.0.1:9000", "[::1]:9000".
  std::string ToString() const;
  bool operator==(const Endpoint&) const = default;
};

}  // namespace engine
