#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "base/Errors.h"
#include "base/Text.h"

/// The layouts that the game and its server exchange, all numbers lowest byte first.
///
/// A UDP datagram whose first eight bytes are not zero carries reliable-session segments. One whose first
/// eight bytes are zero is a control datagram: to the server the handshake request (two public keys, then the
/// handshake payload), from the server an event code, and for code 1 the handshake answer (conversation id,
/// two public keys). A TCP frame is a session id, a signed 32-bit length and that many payload bytes; the
/// handshake frames carry session id 0 and a payload whose first byte is 1.
namespace rules::WireFormat {

constexpr int kDatagramSize = 1400;  ///< The largest datagram either end sends or reads.
constexpr int kControlPrefixSize = 8;
constexpr int kUdpHandshakeHeaderSize = 24;
constexpr int kUdpHandshakeAnswerSize = 33;
constexpr int kMaxUdpHandshakePayload = kDatagramSize - kUdpHandshakeHeaderSize;
constexpr int kFrameHeaderSize = 12;
constexpr int kTcpHandshakeHeaderSize = 17;  ///< The marker and two keys, before the handshake payload.
constexpr int kTcpHandshakeAnswerLength = 25;
constexpr int kMaxTcpHandshakePayload = kDatagramSize - kFrameHeaderSize - kTcpHandshakeHeaderSize;
constexpr uint8_t kHandshakeMarker = 1;
/// A frame that claims more is taken for damage: no message comes near it.
constexpr int32_t kMaxFrameLength = 16 << 20;
constexpr int kSessionKeySize = 16;

/// Writes at a place that must lie inside the buffer, or throws `RangeError`; returns the bytes written.
template <class T>
  requires std::is_integral_v<T>
int Put(std::span<char> buffer, int at, T value) {
  if (at < 0 || static_cast<std::size_t>(at) + sizeof(T) > buffer.size())
    throw base::RangeError("A number would be written past the buffer");
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) buffer[at + i] = static_cast<char>(bits >> (8 * i) & 0xFF);
  return sizeof(T);
}

/// Reads from a place that must lie inside the bytes, or throws `RangeError`.
template <class T>
  requires std::is_integral_v<T>
T Get(base::BytesView bytes, int at) {
  if (at < 0 || static_cast<std::size_t>(at) + sizeof(T) > bytes.size())
    throw base::RangeError("A number would be read past the data");
  std::make_unsigned_t<T> bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    bits |= static_cast<std::make_unsigned_t<T>>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<T>(bits);
}

template <class T>
  requires std::is_integral_v<T>
void Append(base::Bytes& bytes, T value) {
  const std::size_t at = bytes.size();
  bytes.resize(at + sizeof(T));
  Put(std::span<char>(bytes), static_cast<int>(at), value);
}

struct KeyPairPublics {
  uint64_t first = 0;
  uint64_t second = 0;
};

/// Bytes 0-7 the first shared value, 8-15 the second.
base::Bytes SessionKey(uint64_t firstShared, uint64_t secondShared);

// UDP

/// Eight zero bytes come first. A shorter datagram is no control datagram.
bool IsControlDatagram(base::BytesView datagram);
base::Bytes UdpHandshakeRequest(KeyPairPublics publics, base::BytesView payload);
/// The server's side: the publics and the payload, or nothing when the datagram is too short.
std::optional<std::pair<KeyPairPublics, base::BytesView>> ReadUdpHandshakeRequest(base::BytesView datagram);
base::Bytes UdpControl(uint8_t eventCode);
base::Bytes UdpHandshakeAnswer(uint64_t conversation, KeyPairPublics publics);

struct HandshakeAnswer {
  uint64_t id = 0;  ///< The conversation id over UDP, the session id over TCP.
  KeyPairPublics publics;
};

/// Nothing unless all 33 bytes are there.
std::optional<HandshakeAnswer> ReadUdpHandshakeAnswer(base::BytesView datagram);

// TCP

void AppendFrameHeader(base::Bytes& stream, uint64_t sessionId, int32_t length);
base::Bytes TcpHandshakeRequest(KeyPairPublics publics, base::BytesView payload);
base::Bytes TcpHandshakeAnswer(uint64_t sessionId, KeyPairPublics publics);
/// From a frame's payload; nothing unless it has the request's form.
std::optional<std::pair<KeyPairPublics, base::BytesView>> ReadTcpHandshakeRequest(base::BytesView payload);
/// From a frame's payload; nothing unless it is 25 bytes long.
std::optional<HandshakeAnswer> ReadTcpHandshakeAnswer(base::BytesView payload);

struct Frame {
  uint64_t sessionId = 0;
  base::BytesView payload;
  int size = 0;  ///< The header and the payload.
};

enum class Cut { Frame, NeedMore, BadLength };

/// Cuts the frame at the front of a receive stream. A length of 0, below 0 or above `kMaxFrameLength` is
/// `BadLength`: the stream cannot be cut any further.
Cut CutFrame(base::BytesView stream, Frame& frame);

}  // namespace rules::WireFormat
