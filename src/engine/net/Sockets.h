#pragma once

#include <string>

#include "engine/net/Endpoint.h"

namespace engine {

/// What one call on a socket did. `error` is the system's error code, 0 when there was none; a call that
/// would have had to wait is no error, and moved no bytes.
struct SocketTransfer {
  int bytes = 0;
  int error = 0;
  bool wouldBlock = false;

  bool Failed() const { return error != 0; }
};

/// The text of a system error code.
std::string SocketErrorText(int error);

/// A socket that never waits: readiness is asked with zero wait, and a connect is polled. Creating it or
/// fixing its peer throws `IoError`; so does closing, after which it is closed all the same.
class Socket {
 public:
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  virtual ~Socket();

  bool CanRead() const;
  bool CanWrite() const;
  SocketTransfer Send(const char* bytes, int count);
  SocketTransfer Receive(char* buffer, int size);
  void Close();
  bool IsOpen() const { return handle >= 0; }

 protected:
  Socket(Endpoint::Family family, int type);

  int handle = -1;
};

/// A datagram socket whose peer is fixed, so that it sends and receives with that peer only.
class UdpSocket : public Socket {
 public:
  explicit UdpSocket(Endpoint::Family family);
  void Connect(const Endpoint& peer);
};

/// A stream socket whose connect runs on while the caller polls `IsConnected`.
class TcpSocket : public Socket {
 public:
  explicit TcpSocket(Endpoint::Family family);
  void BeginConnect(const Endpoint& peer);
  /// True once the connect has completed without an error.
  bool IsConnected();

 private:
  bool connected = false;
};

}  // namespace engine
