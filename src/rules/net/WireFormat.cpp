#include "rules/net/WireFormat.h"

namespace rules::WireFormat {
namespace {

void AppendPublics(base::Bytes& bytes, KeyPairPublics publics) {
  Append(bytes, publics.first);
  Append(bytes, publics.second);
}

KeyPairPublics ReadPublics(base::BytesView bytes, int at) {
  return {Get<uint64_t>(bytes, at), Get<uint64_t>(bytes, at + 8)};
}

}  // namespace

base::Bytes SessionKey(uint64_t firstShared, uint64_t secondShared) {
  base::Bytes key;
  Append(key, firstShared);
  Append(key, secondShared);
  return key;
}

bool IsControlDatagram(base::BytesView datagram) {
  return datagram.size() >= kControlPrefixSize && Get<uint64_t>(datagram, 0) == 0;
}

base::Bytes UdpHandshakeRequest(KeyPairPublics publics, base::BytesView payload) {
  if (payload.size() > kMaxUdpHandshakePayload)
    throw base::ArgumentError("The handshake payload is too long");
  base::Bytes datagram;
  Append(datagram, uint64_t{0});
  AppendPublics(datagram, publics);
  datagram += payload;
  return datagram;
}

std::optional<std::pair<KeyPairPublics, base::BytesView>> ReadUdpHandshakeRequest(base::BytesView datagram) {
  if (datagram.size() < kUdpHandshakeHeaderSize || !IsControlDatagram(datagram)) return std::nullopt;
  return std::pair{ReadPublics(datagram, 8), datagram.substr(kUdpHandshakeHeaderSize)};
}

base::Bytes UdpControl(uint8_t eventCode) {
  base::Bytes datagram;
  Append(datagram, uint64_t{0});
  Append(datagram, eventCode);
  return datagram;
}

base::Bytes UdpHandshakeAnswer(uint64_t conversation, KeyPairPublics publics) {
  base::Bytes datagram = UdpControl(kHandshakeMarker);
  Append(datagram, conversation);
  AppendPublics(datagram, publics);
  return datagram;
}

std::optional<HandshakeAnswer> ReadUdpHandshakeAnswer(base::BytesView datagram) {
  if (datagram.size() < kUdpHandshakeAnswerSize) return std::nullopt;
  return HandshakeAnswer{Get<uint64_t>(datagram, 9), ReadPublics(datagram, 17)};
}

void AppendFrameHeader(base::Bytes& stream, uint64_t sessionId, int32_t length) {
  Append(stream, sessionId);
  Append(stream, length);
}

base::Bytes TcpHandshakeRequest(KeyPairPublics publics, base::BytesView payload) {
  if (payload.size() > kMaxTcpHandshakePayload)
    throw base::ArgumentError("The handshake payload is too long");
  base::Bytes frame;
  AppendFrameHeader(frame, 0, static_cast<int32_t>(payload.size()) + kTcpHandshakeHeaderSize);
  Append(frame, kHandshakeMarker);
  AppendPublics(frame, publics);
  frame += payload;
  return frame;
}

base::Bytes TcpHandshakeAnswer(uint64_t sessionId, KeyPairPublics publics) {
  base::Bytes frame;
  AppendFrameHeader(frame, 0, kTcpHandshakeAnswerLength);
  Append(frame, kHandshakeMarker);
  Append(frame, sessionId);
  AppendPublics(frame, publics);
  return frame;
}

std::optional<std::pair<KeyPairPublics, base::BytesView>> ReadTcpHandshakeRequest(base::BytesView payload) {
  if (payload.size() < kTcpHandshakeHeaderSize || payload[0] != kHandshakeMarker) return std::nullopt;
  return std::pair{ReadPublics(payload, 1), payload.substr(kTcpHandshakeHeaderSize)};
}

std::optional<HandshakeAnswer> ReadTcpHandshakeAnswer(base::BytesView payload) {
  if (payload.size() != kTcpHandshakeAnswerLength || payload[0] != kHandshakeMarker) return std::nullopt;
  return HandshakeAnswer{Get<uint64_t>(payload, 1), ReadPublics(payload, 9)};
}

Cut CutFrame(base::BytesView stream, Frame& frame) {
  if (stream.size() < kFrameHeaderSize) return Cut::NeedMore;
  const int32_t length = Get<int32_t>(stream, 8);
  if (length <= 0 || length > kMaxFrameLength) return Cut::BadLength;
  if (stream.size() < static_cast<std::size_t>(length) + kFrameHeaderSize) return Cut::NeedMore;
  frame.sessionId = Get<uint64_t>(stream, 0);
  frame.payload = stream.substr(kFrameHeaderSize, length);
  frame.size = kFrameHeaderSize + length;
  return Cut::Frame;
}

}  // namespace rules::WireFormat
