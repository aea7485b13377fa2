/*
 * Subscribes to the events of the game service wrappers and turns what they deliver into lines of
 * the service log. The first behaviour binds its handlers to itself and keeps its object alive
 * across scene loads; it also takes calls from outside that log a value and pass it on to the
 * service. The second uses static handlers that need no object. Some handlers are empty on purpose
 * or only touch a singleton, so not every event leaves a line.
 */
#include "mobile/demo/ServiceListeners.h"

#include <fmt/format.h>
#include <iterator>
#include <string>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/MatchRecords.h"
#include "mobile/services/wrappers/ScoreRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

void Log(std::string_view line) { ServiceLog::Write(std::string(line), ServiceLog::kLog); }

void LogValue(const ServiceRecordA& record) {
  Log(fmt::format("{}{}{}", record.id, WrapperAPersistentBehaviour::kPairSeparator, record.GetNumber()));
}

}  // namespace

// The listener

void WrapperAPersistentBehaviour::Describe(base::TypeBuilder<WrapperAPersistentBehaviour>& type) {
  type.Base<engine::Behaviour>()
      .Field("Text", &WrapperAPersistentBehaviour::Text)
      .Field("IdA", &WrapperAPersistentBehaviour::IdA)
      .Field("IdB", &WrapperAPersistentBehaviour::IdB)
      .Method("Initialise", &WrapperAPersistentBehaviour::Initialise)
      .Method("ReceiveValue", &WrapperAPersistentBehaviour::ReceiveValue)
      .Method("LogNumber", &WrapperAPersistentBehaviour::LogNumber);
}

// The handlers are attached before EnsureRunner is called, so whatever is raised from that call on
// finds them. The two ids are fields and are read here once; changing them later registers nothing
// new.
void WrapperAPersistentBehaviour::Initialise() {
  ServiceWrapperA::RegisterNamedValue(IdA);
  ServiceWrapperA::RegisterNamedValue(IdB);
  ServiceWrapperA::NamedValuesLoaded() += {this, &WrapperAPersistentBehaviour::OnRecordsReady};
  ServiceWrapperA::NamedValueUpdated() += {this, &WrapperAPersistentBehaviour::OnRecordResult};
  ServiceWrapperA::GroupsLoaded() += {this, &WrapperAPersistentBehaviour::OnSecondSignal};
  ServiceWrapperA::EntryRequestFinished() += {this, &WrapperAPersistentBehaviour::OnKeyedResult};
  ServiceWrapperA::SignInFinished() += {this, &WrapperAPersistentBehaviour::OnUserResult};
  // The handlers above are bound to this object, so it has to live on when its scene is unloaded.
  engine::DontDestroyOnLoad(GetGameObject());
  ServiceWrapperA::EnsureRunner();
  Log(kStartedLine);
}

void WrapperAPersistentBehaviour::ReceiveValue(const std::string& message) {
  // "12.5|coins" splits into "12.5" and "coins", logs "Value received: coins = 12.5" and submits
  // 12.5 under coins. The number is checked before the count of parts, so "abc" warns even without
  // a separator.
  const std::vector<std::string> parts = base::Split(message, kValueSeparator.front());
  const std::optional<float> number = base::TryParseFloat(parts.front());
  if (!number) {
    engine::Debug::LogWarning(fmt::format("The handed value \"{}\" does not start with a number", message),
                              GetGameObject());
    return;
  }
  // A number without a name has nothing to be submitted under and is dropped without a line.
  if (parts.size() < 2) return;
  Log(fmt::format("{}{}{}{}", kReceivedPrefix, parts[1], kPairSeparator, *number));
  ServiceWrapperA::SubmitNumber(*number, parts[1]);
}

void WrapperAPersistentBehaviour::LogNumber(int32_t number) {
  Log(kNumberLine);
  // The conversion to float is exact up to 16777216; beyond that, neighbouring numbers can merge,
  // as 16777217 does with 16777216.
  ServiceWrapperA::LogNumberIfEnabled(static_cast<float>(number), Text);
}

// Whatever the result says, the values as they now stand.
void WrapperAPersistentBehaviour::OnRecordsReady(const base::Shared<CodeMessageResultList>&) {
  Log(kRecordsLine);
  for (const base::Shared<ServiceRecordA>& record : ServiceWrapperA::GetNamedValues()) LogValue(*record);
}

void WrapperAPersistentBehaviour::OnRecordResult(const base::Shared<NamedValueArgs>& result) {
  // Written before the test, so a result without a record still leaves a trace.
  Log(kRecordLine);
  if (result && result->record) LogValue(*result->record);
}

void WrapperAPersistentBehaviour::OnSecondSignal(const base::Shared<CodeMessageResultList>&) {
  Log(kSecondSignalLine);
}

// Heard so that the service's results all have a listener; nothing of them is shown.
void WrapperAPersistentBehaviour::OnUserResult(const base::Shared<CodeMessageResultList>&) {}

void WrapperAPersistentBehaviour::OnKeyedResult(const base::Shared<ServiceRecordB1>&) {}

// The room log

void PeerServiceLogBehaviour::Describe(base::TypeBuilder<PeerServiceLogBehaviour>& type) {
  type.Base<engine::Behaviour>();
}

std::string PeerServiceLogBehaviour::StatusName(RoomMemberStatus status) {
  // The place in the list is the numeric value of the status, so a new name must go in at the
  // place of its value. 2 gives "Joined"; 5 and -1 lie outside the list and come back as "5" and
  // "-1".
  constexpr std::string_view kNames[] = {"None", "Invited", "Joined", "Left", "Declined"};
  const auto index = static_cast<int32_t>(status);
  if (index >= 0 && index < std::ssize(kNames)) return std::string(kNames[index]);
  return std::to_string(index);
}

void PeerServiceLogBehaviour::Start() {
  ServiceWrapperA::EnsureRunner();
  // These are plain static functions that carry no object, which is why they can still be called
  // once this behaviour is gone.
  ServiceWrapperA3::RoomReady() += &PeerServiceLogBehaviour::OnJoinResult;
  ServiceWrapperA3::MemberStatusChanged() += &PeerServiceLogBehaviour::OnPeerStatus;
  ServiceWrapperA3::DataReceived() += &PeerServiceLogBehaviour::OnPeerBytes;
  ServiceWrapperA2::RecordListReceived() += &PeerServiceLogBehaviour::OnCodeListEvent;
  ServiceWrapperA2::RecordCodeReceived() += &PeerServiceLogBehaviour::OnCodeEvent;
}

void PeerServiceLogBehaviour::OnJoinResult(const base::Shared<RoomArgs>&) {}

void PeerServiceLogBehaviour::OnPeerStatus(const base::Shared<ServiceRecordB4>& member,
                                           RoomMemberStatus status,
                                           const base::Shared<ServiceRoomRecord>& room) {
  // A missing member leaves the name empty and a missing room counts as state 0, so the line is
  // written either way.
  Log(fmt::format("{}{}{}{}{}{}", kStatusPrefix, member ? member->nameB : "", kStatusMiddle,
                  StatusName(status), kStatusRoomState, room ? room->state : 0));
}

void PeerServiceLogBehaviour::OnPeerBytes(const base::Shared<ServiceRecordB4>&, const base::Bytes&) {}

// The room service's own follow-up has no part on this platform; only its singleton is made sure of.
void PeerServiceLogBehaviour::OnCodeListEvent(EntryKind kind, const std::vector<std::string>&,
                                              const std::vector<base::Shared<ServiceRecordB4>>&) {
  Log(kCodeListLine);
  // Every kind is logged, but only the first one reaches for the room service.
  if (kind == EntryKind::First) ServiceWrapperA3::Instance();
}

void PeerServiceLogBehaviour::OnCodeEvent(const base::Shared<ServiceRecordB4>&, RecordResultCode) {
  // Called for its effect alone; unlike the list handler, this one looks at no argument and writes
  // no line.
  ServiceWrapperA3::Instance();
}

}  // namespace mobile
