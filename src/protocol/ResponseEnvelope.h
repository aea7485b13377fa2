#pragma once

#include <string>

#include "protocol/GameMessage.h"

namespace rules {

/// The wrapper in which an answer reaches the client. Over the network it first holds the request. Its times
/// are local; one that has not come yet is the minimum date.
struct ResponseEnvelope {
  ResponseEnvelope() = default;
  explicit ResponseEnvelope(GameMessage message, DateTime now = {});

  int sequence = 0;
  bool handled = false;  ///< Set by the client before its listeners run.
  DateTime createdAt;
  DateTime sentAt;
  DateTime answeredAt;
  GameMessage message;
  int sendCount = 0;

  void MarkSent(DateTime now);
  void SetAnswer(GameMessage answer, DateTime now);
  std::string ToString() const;
};

}  // namespace rules
