/*
 * Converts addresses between text, the engine's own Endpoint and the system's socket structures.
 * Address bytes stay in network order throughout, so they are copied as they are, and only the
 * port changes its byte order. The family decides how many bytes count: 4 or 16.
 */
#include "engine/net/Endpoint.h"

#include <arpa/inet.h>

#include <fmt/format.h>

#include <cstring>

#include "engine/net/SocketAddress.h"

namespace engine {

std::optional<Endpoint> Endpoint::FromLiteral(std::string_view host, int port) {
  if (port < 0 || port > 65535) return std::nullopt;
  // inet_pton needs a terminating zero, which a string_view does not promise.
  const std::string text(host);
  Endpoint endpoint;
  endpoint.port = port;
  if (inet_pton(AF_INET, text.c_str(), endpoint.address.data()) == 1) return endpoint;
  endpoint.family = Family::V6;
  if (inet_pton(AF_INET6, text.c_str(), endpoint.address.data()) == 1) return endpoint;
  return std::nullopt;
}

std::string Endpoint::ToString() const {
  // Large enough for the longest IPv6 text with its terminator, and so for IPv4 too.
  char text[INET6_ADDRSTRLEN] = {};
  inet_ntop(family == Family::V4 ? AF_INET : AF_INET6, address.data(), text, sizeof text);
  // The brackets keep the colons of an IPv6 address apart from the one before the port.
  return family == Family::V4 ? fmt::format("{}:{}", text, port) : fmt::format("[{}]:{}", text, port);
}

SocketAddress ToSocketAddress(const Endpoint& endpoint) {
  SocketAddress result;
  if (endpoint.family == Endpoint::Family::V4) {
    auto& v4 = reinterpret_cast<sockaddr_in&>(result.storage);
    v4.sin_family = AF_INET;
    v4.sin_port = htons(static_cast<uint16_t>(endpoint.port));
    std::memcpy(&v4.sin_addr, endpoint.address.data(), 4);
    result.length = sizeof v4;
  } else {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(result.storage);
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(static_cast<uint16_t>(endpoint.port));
    std::memcpy(&v6.sin6_addr, endpoint.address.data(), 16);
    result.length = sizeof v6;
  }
  return result;
}

std::optional<Endpoint> FromSocketAddress(const sockaddr* address, int port) {
  Endpoint endpoint;
  // The port comes from the caller; the one inside the system's structure is not read.
  endpoint.port = port;
  if (address->sa_family == AF_INET) {
    std::memcpy(endpoint.address.data(), &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, 4);
    return endpoint;
  }
  if (address->sa_family == AF_INET6) {
    endpoint.family = Endpoint::Family::V6;
    std::memcpy(endpoint.address.data(), &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, 16);
    return endpoint;
  }
  return std::nullopt;
}

}  // namespace engine
