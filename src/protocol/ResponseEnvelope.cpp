/*
 * Tracks one exchange: the sequence number stays that of the first message, even after SetAnswer
 * replaces the message.
 */
#include "protocol/ResponseEnvelope.h"

#include <fmt/format.h>

#include <utility>

namespace rules {

// Members initialize in declaration order, so sequence is read before the message is moved from.
ResponseEnvelope::ResponseEnvelope(GameMessage message, DateTime now)
    : sequence(message.sequence), createdAt(now), message(std::move(message)) {}

void ResponseEnvelope::MarkSent(DateTime now) {
  ++sendCount;
  sentAt = now;
}

void ResponseEnvelope::SetAnswer(GameMessage answer, DateTime now) {
  message = std::move(answer);
  answeredAt = now;
}

std::string ResponseEnvelope::ToString() const {
  return fmt::format("{}, answered after {} ms, sent {} times", message.ToString(),
                     (answeredAt - createdAt).TotalMilliseconds(), sendCount);
}

}  // namespace rules
