/*
 * Builds seats and rooms from the service's texts and answers which seat belongs to which player.
 * A seat keeps only its player's id, and the player itself comes from the cache of
 * `ServiceWrapperA` at each question, so the seat searches of a match depend on what that cache
 * holds at the time. A room instead looks its members up once, while it is being read.
 */
#include "mobile/services/wrappers/MatchRecords.h"

#include "base/Errors.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/TextListCodec.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA4.h"

namespace mobile {
MatchParticipant::MatchParticipant(std::string playerId, std::string_view numberA, std::string_view numberB,
                                   std::string_view dateA, std::string_view dateB)
    : playerId(std::move(playerId)) {
  // The parameters hide the fields of the same names, hence `this->`. The dates are read first, so
  // with both a bad date and a bad number the error is the date's.
  constexpr std::string_view kWhere = "MatchParticipant";
  this->dateA = RecordText::Date(dateA, kWhere);
  this->dateB = RecordText::Date(dateB, kWhere);
  this->numberA = RecordText::Int(numberA, kWhere);
  this->numberB = RecordText::Int(numberB, kWhere);
}

base::Shared<ServiceRecordB4> MatchParticipant::Player() const {
  return ServiceWrapperA::GetCachedValue(playerId);
}

void MatchParticipant::SetNumberB(int32_t value) {
  if (!Player()) return;
  // The number is kept before the service is looked for, so it stays changed even when the
  // `StateError` is thrown.
  numberB = value;
  const base::Ref<ServiceWrapperA4> service = ServiceWrapperA4::Instance();
  if (!service) throw base::StateError("MatchParticipant.SetNumberB: the match service is gone");
  service->SendParticipantNumber(matchId, numberB, playerId);
}

void MatchRecord::SetData(std::string_view base64Text) {
  data = RecordText::Base64(base64Text, "MatchRecord.SetData");
}

std::string MatchRecord::DataAsText() const { return data ? *data : std::string(); }

// An id that is not empty matches only through a known player. With seats "x" (not known) and "p1"
// (known), "p1" finds the second seat, the empty id finds the first, and "x" finds null.
base::Shared<MatchParticipant> MatchRecord::FindParticipant(std::string_view playerId) const {
  for (const auto& participant : participants) {
    if (const auto player = participant->Player()) {
      if (player->id == playerId) return participant;
    } else if (playerId.empty()) {
      return participant;
    }
  }
  return nullptr;
}

base::Shared<MatchParticipant> MatchRecord::LocalParticipant() const {
  for (const auto& participant : participants) {
    // Skipping seats without a known player comes before asking for the local user, so a match of
    // such seats alone gives null and needs no sign-in.
    if (!participant->Player()) continue;
    const auto local = ServiceWrapperA::GetLocalUser();
    if (!local) throw base::ArgumentError("MatchRecord.LocalParticipant: no local player is signed in");
    if (participant->playerId == local->id) return participant;
  }
  return nullptr;
}

ServiceRoomRecord::ServiceRoomRecord(std::string_view text) {
  constexpr std::string_view kWhere = "ServiceRoomRecord";
  const std::vector<std::string> parts = base::Split(text, kRecordSeparator);
  state = RecordText::Int(RecordText::Piece(parts, 0, kWhere), kWhere);
  for (const std::string& id : TextListCodec::Split(RecordText::Piece(parts, 1, kWhere), kListSeparator))
    members.push_back(ServiceWrapperA::GetCachedValue(id));
}

}  // namespace mobile
