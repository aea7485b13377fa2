/*
 * Defines the message's special members, its lookup by key and its log text.
 */
#include "protocol/GameMessage.h"

#include <fmt/format.h>

namespace rules {

GameMessage::GameMessage() = default;
GameMessage::GameMessage(const GameMessage&) = default;
GameMessage::GameMessage(GameMessage&&) = default;
GameMessage& GameMessage::operator=(const GameMessage&) = default;
GameMessage& GameMessage::operator=(GameMessage&&) = default;
GameMessage::~GameMessage() = default;

GameMessage::GameMessage(RequestKind kind, int arg1, int arg2, int arg3, int arg4, int arg5)
    : kind(kind), arg1(arg1), arg2(arg2), arg3(arg3), arg4(arg4), arg5(arg5) {}

std::optional<int> GameMessage::FindValue(int key) const {
  const int* value = values.Find(key);
  // The value is copied out, and a stored 0 stays distinct from a missing key.
  return value ? std::optional(*value) : std::nullopt;
}

std::string GameMessage::ToString() const {
  // Printed unsigned because serials can exceed the signed range: -1,794,967,296 shows as
  // 2500000000.
  return fmt::format("#{} {} result {} ({}, {}, {})", static_cast<uint32_t>(sequence), rules::ToString(kind),
                     TextIdOf(resultCode), arg1, arg2, arg3);
}

}  // namespace rules
