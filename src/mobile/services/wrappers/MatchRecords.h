#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Shared.h"
#include "base/Text.h"

// Matches and rooms as the game service reports them.
namespace mobile {

class ServiceRecordB4;

/// One seat of a match: the player who holds it (none is known for an open seat), two dates and two numbers.
class MatchParticipant : public base::SharedObject {
 public:
  /// Throws `FormatError` for a number or date that does not read.
  MatchParticipant(std::string playerId, std::string_view numberA, std::string_view numberB,
                   std::string_view dateA, std::string_view dateB);

  /// Null for a player the service has not described.
  base::Shared<ServiceRecordB4> Player() const;
  /// Does nothing for a seat whose player is not known; else keeps the number and hands it to the match
  /// service, which does nothing with it on this platform.
  void SetNumberB(int32_t value);
  int32_t GetNumberB() const { return numberB; }

  std::string playerId;
  std::string matchId;
  base::DateTime dateA;
  base::DateTime dateB;
  int32_t numberA = 0;
  int32_t numberB = 0;
};
using ServiceParticipantRecord = MatchParticipant;

/// One match: its fields, its data as the service keeps it, and its seats in reply order.
class MatchRecord : public base::SharedObject {
 public:
  /// Throws `FormatError` for a text that is not Base64, keeping the data it had.
  void SetData(std::string_view base64Text);
  /// The data read as UTF-8; empty when there is none.
  std::string DataAsText() const;
  /// The first seat of a known player with that id; for the empty id, the first seat of a player who is
  /// not known. Null when none is.
  base::Shared<MatchParticipant> FindParticipant(std::string_view playerId) const;
  /// The first seat of the signed-in local player; throws `ArgumentError` without one once a seat of a known
  /// player is met.
  base::Shared<MatchParticipant> LocalParticipant() const;

  std::string id;
  std::string label;
  base::Shared<MatchParticipant> current;
  base::DateTime date;
  std::optional<base::Bytes> data;
  /// The match's status as the service numbers it.
  int64_t number = 0;
  std::vector<base::Shared<MatchParticipant>> participants;
};
using ServiceMatchRecord = MatchRecord;

/// The room the player is in: its state and the members, in the order the service lists them (null for a
/// member the service has not described).
class ServiceRoomRecord : public base::SharedObject {
 public:
  /// "state" and the member ids, split at the record separator; the ids are a list that the list end may
  /// close. Throws `RangeError` without the id list and `FormatError` for a state that does not read.
  explicit ServiceRoomRecord(std::string_view text);

  int32_t state = 0;
  std::vector<base::Shared<ServiceRecordB4>> members;
};

}  // namespace mobile
