#pragma once

#include <cstdint>

namespace game {

/// The event code of a payload, in the low six bits of its flags byte. Codes up to 4 travel with ordinary
/// messages; codes above 4 are connection events, which end a connection's run.
enum class ClientEventCode : uint8_t {
  Message = 0,
  HandshakeAnswer = 1,
  Code2,
  Code3,
  Code4,
  Code5,
  Code6,
  Code7,
  LinkDropped = 8,
  Code9,
  Code10,
  Code11,
  Code12,
  Code13,
  Code14,
  Code15,
  Code16,
  Code17,
  Code18,
  Code19,
  Code20,
};

constexpr int kLastOrdinaryEventCode = 4;

constexpr bool IsDefined(uint8_t code) { return code <= static_cast<uint8_t>(ClientEventCode::Code20); }

}  // namespace game
