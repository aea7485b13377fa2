#pragma once

// For the socket sources only: it brings the system's socket headers.
#include <sys/socket.h>

#include <optional>

#include "engine/net/Endpoint.h"

namespace engine {

struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

SocketAddress ToSocketAddress(const Endpoint& endpoint);
/// Nothing for a family other than IPv4 and IPv6.
std::optional<Endpoint> FromSocketAddress(const sockaddr* address, int port);

}  // namespace engine
