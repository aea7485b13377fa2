#pragma once

#include <cstdint>

#include "base/Text.h"
#include "protocol/Forward.h"

namespace game {

/// One road to a game server, ticked once a frame by its connection and never blocking. The two streams
/// belong to the connection and are reused for every message: one for a serialised message, one for a
/// payload.
class IServerTransport {
 public:
  /// 0 disconnected, 1 socket ready or connecting, 2 handshake sent, 3 connected under an agreed key.
  enum State { Disconnected = 0, Connecting = 1, HandshakeSent = 2, Connected = 3 };

  virtual ~IServerTransport() = default;

  /// True when the message was handed to the link.
  virtual bool TrySend(const rules::GameMessage& message, base::Bytes& messageStream,
                       base::Bytes& payloadStream) = 0;
  /// True when a message was taken from the receive queue; `flags` is then its event code.
  virtual bool TryReceive(base::Bytes& messageStream, base::Bytes& payloadStream, uint8_t& flags,
                          rules::GameMessage& message) = 0;
  /// One step of the connection's state machine and of the socket's input and output.
  virtual void Tick() = 0;

  virtual int GetState() const = 0;
  bool IsConnected() const { return GetState() == Connected; }
};

}  // namespace game
