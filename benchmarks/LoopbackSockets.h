#pragma once

// A server on 127.0.0.1 that gives every connection the same reply, and the bare socket exchange that the
// benchmarks of the web layers measure themselves against.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace bench {

/// Answers each connection on 127.0.0.1 with one fixed reply, and keeps the first request's bytes.
class FixedReplyServer {
 public:
  explicit FixedReplyServer(std::string body = "{\"id\":42}")
      : reply(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                          body)) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 16);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
  }
  ~FixedReplyServer() {
    stopping = true;
    thread.join();
    close(listener);
  }

  int Port() const { return port; }
  std::string FirstRequest() const {
    std::scoped_lock lock(mutex);
    return first;
  }

 private:
  void Serve() {
    while (!stopping) {
      pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      std::string received;
      char buffer[4096];
      while (received.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        received.append(buffer, static_cast<size_t>(count));
      }
      {
        std::scoped_lock lock(mutex);
        if (first.empty()) first = received;
      }
      send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(connection);
    }
  }

  std::string reply;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::string first;
  std::thread thread;
};

/// Sends the bytes on a new connection and reads the reply to its end.
inline void BareExchange(int port, const std::string& request) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address);
  send(connection, request.data(), request.size(), MSG_NOSIGNAL);
  char buffer[4096];
  while (recv(connection, buffer, sizeof buffer, 0) > 0) {
  }
  close(connection);
}

}  // namespace bench
