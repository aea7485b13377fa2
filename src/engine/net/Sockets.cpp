/*
 * Wraps non-blocking system sockets for datagrams and streams. Creating, connecting and closing
 * report trouble by throwing, while sending and receiving return it as a value, with "would have
 * to wait" kept apart from real errors. A handle of -1 means closed, and calls on it reach no
 * system function.
 */
#include "engine/net/Sockets.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/net/SocketAddress.h"

namespace engine {
namespace {

bool Ready(int handle, short events) {
  if (handle < 0) return false;
  pollfd entry{handle, events, 0};
  // Errors and hang-ups count as ready, so that the caller goes on to the send or receive that
  // reports them.
  return poll(&entry, 1, 0) > 0 && (entry.revents & (events | POLLERR | POLLHUP)) != 0;
}

// Reads errno, so it must come straight after the system call. An interrupted call counts as one
// that would wait: the caller simply tries again.
SocketTransfer Outcome(long result) {
  if (result >= 0) return {static_cast<int>(result), 0, false};
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return {0, 0, true};
  return {-1, errno, false};
}

[[noreturn]] void Fail(const char* what) {
  throw base::IoError(std::string(what) + ": " + SocketErrorText(errno));
}

}  // namespace

std::string SocketErrorText(int error) { return fmt::format("{} ({})", std::strerror(error), error); }

Socket::Socket(Endpoint::Family family, int type) {
  handle =
      socket(family == Endpoint::Family::V4 ? AF_INET : AF_INET6, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (handle < 0) Fail("Cannot create a socket");
}

Socket::~Socket() {
  if (handle >= 0) ::close(handle);
}

bool Socket::CanRead() const { return Ready(handle, POLLIN); }

bool Socket::CanWrite() const { return Ready(handle, POLLOUT); }

SocketTransfer Socket::Send(const char* bytes, int count) {
  if (handle < 0) return {-1, EBADF, false};
  // MSG_NOSIGNAL turns a write to a closed connection into an error code; otherwise SIGPIPE would
  // end the process by default.
  return Outcome(::send(handle, bytes, static_cast<std::size_t>(count), MSG_NOSIGNAL));
}

SocketTransfer Socket::Receive(char* buffer, int size) {
  if (handle < 0) return {-1, EBADF, false};
  return Outcome(::recv(handle, buffer, static_cast<std::size_t>(size), 0));
}

void Socket::Close() {
  // The handle is given up before closing, so a throw leaves the socket closed and the destructor
  // does not close the number again.
  const int closing = std::exchange(handle, -1);
  if (closing >= 0 && ::close(closing) != 0) Fail("Cannot close a socket");
}

UdpSocket::UdpSocket(Endpoint::Family family) : Socket(family, SOCK_DGRAM) {}

void UdpSocket::Connect(const Endpoint& peer) {
  const SocketAddress address = ToSocketAddress(peer);
  // For datagrams this sends nothing; it only sets the peer in the system.
  if (::connect(handle, reinterpret_cast<const sockaddr*>(&address.storage), address.length) != 0)
    Fail("Cannot fix the peer of a datagram socket");
}

TcpSocket::TcpSocket(Endpoint::Family family) : Socket(family, SOCK_STREAM) {
  const int on = 1;
  // Sends small writes at once instead of holding them back to be joined.
  setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void TcpSocket::BeginConnect(const Endpoint& peer) {
  const SocketAddress address = ToSocketAddress(peer);
  if (::connect(handle, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) {
    connected = true;
  } else if (errno != EINPROGRESS) {
    Fail("Cannot connect");
  }
}

bool TcpSocket::IsConnected() {
  if (connected || handle < 0) return connected;
  pollfd entry{handle, POLLOUT, 0};
  if (poll(&entry, 1, 0) <= 0) return false;
  int error = 0;
  socklen_t length = sizeof error;
  // Being writable only says that the attempt is over; SO_ERROR says how it ended.
  if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return false;
  return connected = true;
}

}  // namespace engine
