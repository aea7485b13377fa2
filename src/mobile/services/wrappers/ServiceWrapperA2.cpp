/*
 * Turns the phone's text messages about players into typed events. Each handler logs the arrival,
 * reads its text inside `ReadMessage`, and raises its event only when that gave a value, so
 * subscribers never see a half-read message. Player ids are looked up through `ServiceWrapperA`,
 * so a user message has to have described a player there first; otherwise the event still goes
 * out, with a null record in that player's place.
 */
#include "mobile/services/wrappers/ServiceWrapperA2.h"

#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/TextListCodec.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

// Held as world state and not in the component, so a subscriber can add its handler without having
// an instance of the receiver.
struct WrapperA2Statics {
  base::Event<const base::Shared<ServiceRecordB4>&, RecordResultCode> recordCodeReceived;
  base::Event<EntryKind, const base::Shared<ServiceEntryA>&> entryReceived;
  base::Event<EntryKind, const std::vector<std::string>&, const std::vector<base::Shared<ServiceRecordB4>>&>
      recordListReceived;
};

WrapperA2Statics& Statics() { return engine::WorldState<WrapperA2Statics>(); }

// Called before the text is read, so the line also appears for a message that then fails to read.
void LogArrival(std::string_view line) { ServiceLog::Write(std::string(line), ServiceLog::kLog); }

}  // namespace

// Field 0 is skipped and fields after the fifth are not looked at. For example, "x|hello|p7|3|12"
// gives the text "hello", the record cached for p7, and the numbers 3 and 12. The entry is handed
// out only after every field has read, so a throw part way leaves nothing behind.
base::Shared<ServiceEntryA> ServiceEntryA::Parse(std::string_view message) {
  constexpr std::string_view kWhere = "ServiceEntryA.Parse";
  const std::vector<std::string> parts = base::Split(message, kFieldSeparator.front());
  auto entry = base::MakeShared<ServiceEntryA>();
  entry->text = RecordText::Piece(parts, 1, kWhere);
  entry->record = ServiceWrapperA::GetCachedValue(RecordText::Piece(parts, 2, kWhere));
  entry->numberA = RecordText::Int(RecordText::Piece(parts, 3, kWhere), kWhere);
  entry->numberB = RecordText::Int(RecordText::Piece(parts, 4, kWhere), kWhere);
  return entry;
}

// The quoted names are what a message is matched against, so they must stay as the sender spells
// them even if a C++ method is renamed.
void ServiceWrapperA2::Describe(base::TypeBuilder<ServiceWrapperA2>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnRecordCode", &ServiceWrapperA2::OnRecordCode)
      .Method("OnEntryFirst", &ServiceWrapperA2::OnEntryFirst)
      .Method("OnEntrySecond", &ServiceWrapperA2::OnEntrySecond)
      .Method("OnRecordListFirst", &ServiceWrapperA2::OnRecordListFirst)
      .Method("OnRecordListSecond", &ServiceWrapperA2::OnRecordListSecond);
}

base::Event<const base::Shared<ServiceRecordB4>&, RecordResultCode>& ServiceWrapperA2::RecordCodeReceived() {
  return Statics().recordCodeReceived;
}

base::Event<EntryKind, const base::Shared<ServiceEntryA>&>& ServiceWrapperA2::EntryReceived() {
  return Statics().entryReceived;
}

base::Event<EntryKind, const std::vector<std::string>&, const std::vector<base::Shared<ServiceRecordB4>>&>&
ServiceWrapperA2::RecordListReceived() {
  return Statics().recordListReceived;
}

void ServiceWrapperA2::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The number is cast without a range check: "x|p7|2" arrives as `Declined`, while 9 arrives as a
// value with no enumerator, so subscribers need a default branch.
void ServiceWrapperA2::OnRecordCode(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA2.OnRecordCode";
  LogArrival("A record code arrived");
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    const auto record = ServiceWrapperA::GetCachedValue(RecordText::Piece(parts, 1, kWhere));
    return std::pair(record, RecordText::Int(RecordText::Piece(parts, 2, kWhere), kWhere));
  });
  // Raised outside the guarded read, so that an error thrown by a subscriber is not taken for an
  // unreadable message.
  if (read) RecordCodeReceived().Invoke(read->first, static_cast<RecordResultCode>(read->second));
}

void ServiceWrapperA2::OnEntryFirst(std::optional<std::string> message) {
  LogArrival("A first entry arrived");
  ReceiveEntry("ServiceWrapperA2.OnEntryFirst", message, EntryKind::First);
}

void ServiceWrapperA2::OnEntrySecond(std::optional<std::string> message) {
  LogArrival("A second entry arrived");
  ReceiveEntry("ServiceWrapperA2.OnEntrySecond", message, EntryKind::Second);
}

void ServiceWrapperA2::OnRecordListFirst(std::optional<std::string> message) {
  LogArrival("A first record list arrived");
  ReceiveList("ServiceWrapperA2.OnRecordListFirst", message);
}

void ServiceWrapperA2::OnRecordListSecond(std::optional<std::string> message) {
  LogArrival("A second record list arrived");
  ReceiveList("ServiceWrapperA2.OnRecordListSecond", message);
}

// `where` names the handler that was called, so a warning points at the message that failed and
// not at this shared step.
void ServiceWrapperA2::ReceiveEntry(std::string_view where, const std::optional<std::string>& message,
                                    EntryKind kind) {
  const auto entry = ReadMessage(where, [&] { return ServiceEntryA::Parse(RequireText(message, where)); });
  if (entry) EntryReceived().Invoke(kind, *entry);
}

void ServiceWrapperA2::ReceiveList(std::string_view where, const std::optional<std::string>& message) {
  const auto ids =
      ReadMessage(where, [&] { return TextListCodec::Split(RequireText(message, where), kListSeparator); });
  if (!ids) return;
  std::vector<base::Shared<ServiceRecordB4>> records;
  // An unknown id adds a null instead of being skipped, which keeps both lists the same length and
  // order. With only p1 known, "p1,p2" gives the ids p1 and p2 and the records p1's and null.
  for (const std::string& id : *ids) records.push_back(ServiceWrapperA::GetCachedValue(id));
  // Both list messages report the first kind: the phone tells them apart only by the log line.
  RecordListReceived().Invoke(EntryKind::First, *ids, records);
}

}  // namespace mobile
