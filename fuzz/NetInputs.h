#pragma once

#include <cstdint>
#include <vector>

#include "base/Text.h"
#include "protocol/GameMessage.h"
#include "rules/net/PayloadCodec.h"
#include "rules/net/WireFormat.h"

/// What the network targets and the corpus maker share: the session's key and conversation, and how one
/// input holds several datagrams.
namespace fuzz {

inline constexpr uint64_t kConversation = 1;

/// A session key as the key agreement makes one, the same in every run.
inline const base::Bytes& NetKey() {
  static const base::Bytes key = rules::WireFormat::SessionKey(0x1234'5678'9abc'def0, 0x0fed'cba9'8765'4321);
  return key;
}

/// One input is a run of datagrams, each a 16-bit little-endian length and as many bytes; a length beyond
/// what is left takes the rest.
inline std::vector<base::BytesView> SplitDatagrams(base::BytesView input) {
  std::vector<base::BytesView> datagrams;
  while (input.size() >= 2) {
    const std::size_t length = static_cast<uint8_t>(input[0]) | std::size_t{static_cast<uint8_t>(input[1])}
                                                                    << 8;
    input.remove_prefix(2);
    datagrams.push_back(input.substr(0, length));
    input.remove_prefix(std::min(length, input.size()));
  }
  return datagrams;
}

inline void AppendDatagram(base::Bytes& input, base::BytesView datagram) {
  input += static_cast<char>(datagram.size() & 0xFF);
  input += static_cast<char>(datagram.size() >> 8 & 0xFF);
  input += datagram;
}

/// A payload read as the client reads what it receives. Only the codec's own failures are expected.
inline void ReadAsClient(base::BytesView payload) {
  base::Bytes messageStream;
  int flags = 0;
  rules::GameMessage message;
  (void)rules::PayloadCodec::ReadPayload(NetKey(), payload, messageStream, flags, message);
}

/// A payload as the server sends one: the flags byte and the encrypted message.
inline base::Bytes SamplePayload() {
  rules::GameMessage message;
  message.kind = rules::RequestKind::KeepAlive;
  message.arg1 = 42;
  base::Bytes messageStream, payload;
  rules::PayloadCodec::WritePayload(NetKey(), message, 0, messageStream, payload);
  return payload;
}

}  // namespace fuzz
