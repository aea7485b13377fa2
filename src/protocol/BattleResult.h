#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Proto.h"

namespace rules {

enum class ReplyStatus : int32_t {
  None = 0,
  Declined = 1,
  Accepted = 2,
  AcceptedByOther = 3,
  DeclinedByOther = 4
};

using UniqueId = std::array<uint8_t, 16>;

struct BattleRecordUnit {
  int characterId = 0;
  int level = 0;
  int starGrade = 0;
  int amountA = 0;
  int amountB = 0;
  int amountC = 0;
  int skinRowId = 0;

  PROTO_MESSAGE(BattleRecordUnit, characterId, level, starGrade, amountA, amountB, amountC, skinRowId);
};

/// One side of a logged battle.
struct MessageParty {
  std::string partyKey;  ///< The side's player id.
  ReplyStatus status{};
  int value = 0;
  std::string displayName;
  int nameTextId = 0;
  std::vector<BattleRecordUnit> units;

  PROTO_MESSAGE(MessageParty, partyKey, status, value, displayName, nameTextId, units);
};

/// One battle between players.
struct LoggedMessage {
  DateTime time;  ///< Of the last change.
  std::vector<MessageParty> parties;
  UniqueId messageId{};

  PROTO_MESSAGE(LoggedMessage, time, parties, messageId);
};

/// A player's battle log, with the replies of one week.
struct MessageLog {
  std::string ownerKey;
  std::vector<LoggedMessage> messages;  ///< Oldest first.
  int repliesSent = 0;
  int repliesAccepted = 0;
  int repliesReceived = 0;
  int repliesDeclined = 0;
  int weekIndex = 0;

  PROTO_MESSAGE(MessageLog, ownerKey, messages, repliesSent, repliesAccepted, repliesReceived,
                repliesDeclined, weekIndex);
};

/// What the client reports when a battle ends.
struct BattleResult {
  bool won = false;
  std::optional<std::vector<int>> achievedConditions;  ///< The objectives newly met.
  std::optional<IntMap> counts;  ///< How many of each enemy, part, object and cell fell.
  int totalTurns = 0;
  int autoUseMarker = 0;
  std::optional<LoggedMessage> teams;

  PROTO_MESSAGE(BattleResult, won, achievedConditions, counts, totalTurns, autoUseMarker, teams);
};

}  // namespace rules
