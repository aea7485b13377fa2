/*
 * Follows the current room and its members from the phone's text messages and reports them as
 * typed events. A room message replaces `room`, a close or an empty update clears it, and member
 * status messages count only while it is set; joins and leaves edit the separate `members` map.
 * Reading is done inside `ReadMessage` and events are raised after it, so an unreadable text
 * raises none. The outgoing calls have empty bodies here.
 */
#include "mobile/services/wrappers/ServiceWrapperA3.h"

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

// Success and failure share an event in two cases, `roomReady` and `valueReceived`, so their
// subscribers must look into the arguments to tell the outcome. The flag of `memberChanged` is
// true for a join and false for a leave.
struct WrapperA3Statics {
  base::Event<const base::Shared<RoomArgs>&> roomReady;
  base::Event<const base::Shared<CodeMessageResult>&> roomClosed;
  base::Event<const base::Shared<ServiceRecordB4>&, bool> memberChanged;
  base::Event<const base::Shared<IntValueArgs>&> valueReceived;
  base::Event<const base::Shared<CodeMessageResult>&> errorReported;
  base::Event<const base::Shared<ServiceRecordB4>&, const base::Bytes&> dataReceived;
  base::Event<const base::Shared<ServiceRecordB4>&, RoomMemberStatus, const base::Shared<ServiceRoomRecord>&>
      memberStatusChanged;
  base::Event<const base::Shared<ServiceRecordB4>&> memberNotified;
};

WrapperA3Statics& Statics() { return engine::WorldState<WrapperA3Statics>(); }

base::Shared<CodeMessageResult> Result(const std::optional<std::string>& message, std::string_view where) {
  return CodeMessageResult::Parse(RequireText(message, where));
}

// Ignores case and surrounding blanks, so " True " reads as true, but "1", "yes" and an empty text
// throw. The error quotes the text as it came, before trimming and lowering, and has to be thrown
// inside a `ReadMessage` call to end as a warning.
bool Flag(std::string_view text, std::string_view where) {
  const std::string lower = base::ToLower(base::Trim(text));
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw base::FormatError(std::string(where) + ": \"" + std::string(text) + "\" is neither true nor false");
}

}  // namespace

void ServiceWrapperA3::Describe(base::TypeBuilder<ServiceWrapperA3>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnRoomReady", &ServiceWrapperA3::OnRoomReady)
      .Method("OnRoomFailed", &ServiceWrapperA3::OnRoomFailed)
      .Method("OnRoomUpdated", &ServiceWrapperA3::OnRoomUpdated)
      .Method("OnRoomClosed", &ServiceWrapperA3::OnRoomClosed)
      .Method("OnError", &ServiceWrapperA3::OnError)
      .Method("OnMemberChanged", &ServiceWrapperA3::OnMemberChanged)
      .Method("OnMemberStatus", &ServiceWrapperA3::OnMemberStatus)
      .Method("OnMemberNotified", &ServiceWrapperA3::OnMemberNotified)
      .Method("OnDataReceived", &ServiceWrapperA3::OnDataReceived)
      .Method("OnValueReceived", &ServiceWrapperA3::OnValueReceived)
      .Method("OnValueFailed", &ServiceWrapperA3::OnValueFailed);
}

base::Event<const base::Shared<RoomArgs>&>& ServiceWrapperA3::RoomReady() { return Statics().roomReady; }
base::Event<const base::Shared<CodeMessageResult>&>& ServiceWrapperA3::RoomClosed() {
  return Statics().roomClosed;
}
base::Event<const base::Shared<ServiceRecordB4>&, bool>& ServiceWrapperA3::MemberChanged() {
  return Statics().memberChanged;
}
base::Event<const base::Shared<IntValueArgs>&>& ServiceWrapperA3::ValueReceived() {
  return Statics().valueReceived;
}
base::Event<const base::Shared<CodeMessageResult>&>& ServiceWrapperA3::ErrorReported() {
  return Statics().errorReported;
}
base::Event<const base::Shared<ServiceRecordB4>&, const base::Bytes&>& ServiceWrapperA3::DataReceived() {
  return Statics().dataReceived;
}
base::Event<const base::Shared<ServiceRecordB4>&, RoomMemberStatus, const base::Shared<ServiceRoomRecord>&>&
ServiceWrapperA3::MemberStatusChanged() {
  return Statics().memberStatusChanged;
}
base::Event<const base::Shared<ServiceRecordB4>&>& ServiceWrapperA3::MemberNotified() {
  return Statics().memberNotified;
}

// The receiver has to outlast scene changes, because messages can arrive after the scene that made
// it is gone.
void ServiceWrapperA3::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// Returns without raising anything, so a caller must not wait for `RoomReady` as the answer to
// this call.
void ServiceWrapperA3::RequestRoom(int32_t, int32_t, std::string_view, int32_t) {}

void ServiceWrapperA3::SendToAll(base::BytesView) {}

// Stores the room as well as returning it. The record is built before the assignment, so a text
// that makes the constructor throw leaves the former room in place. Each call makes a new record:
// code that kept the earlier one goes on holding the old state.
base::Shared<ServiceRoomRecord> ServiceWrapperA3::ParseRoom(std::string_view text) {
  room = base::MakeShared<ServiceRoomRecord>(text);
  return room;
}

// `room` is already the new record when subscribers run, so they may use either it or the
// arguments.
void ServiceWrapperA3::OnRoomReady(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnRoomReady";
  if (const auto parsed = ReadMessage(kWhere, [&] { return ParseRoom(RequireText(message, kWhere)); }))
    RoomReady().Invoke(base::MakeShared<RoomArgs>(*parsed));
}

// Goes out through the same event as success, but with arguments built from the raw text and not
// from a room. `room` is left as it was.
void ServiceWrapperA3::OnRoomFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnRoomFailed";
  if (const auto args =
          ReadMessage(kWhere, [&] { return base::MakeShared<RoomArgs>(RequireText(message, kWhere)); }))
    RoomReady().Invoke(*args);
}

// Raises no event; the new state is seen only through `room`.
void ServiceWrapperA3::OnRoomUpdated(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnRoomUpdated";
  const auto parsed = ReadMessage(kWhere, [&] { return ParseRoom(RequireText(message, kWhere)); });
  // The members tested here are those listed in the message, not the wrapper's own `members` map.
  // No members with state 0 means there is no room any more, so it is dropped and later status
  // messages are ignored; no members with state 1 keeps it.
  if (parsed && (*parsed)->members.empty() && (*parsed)->state == 0) room = nullptr;
}

void ServiceWrapperA3::OnRoomClosed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnRoomClosed";
  // Cleared before the text is read, so the room is gone even when the message does not read, and
  // subscribers to the event already find none.
  room = nullptr;
  if (const auto result = ReadMessage(kWhere, [&] { return Result(message, kWhere); }))
    RoomClosed().Invoke(*result);
}

void ServiceWrapperA3::OnError(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnError";
  if (const auto result = ReadMessage(kWhere, [&] { return Result(message, kWhere); }))
    ErrorReported().Invoke(*result);
}

// For example, "p7|true" adds p7 and "p7|false" removes it. The flag is read before the map is
// touched, so a bad one changes nothing.
void ServiceWrapperA3::OnMemberChanged(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnMemberChanged";
  const auto change = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    return std::pair(parts[0], Flag(RecordText::Piece(parts, 1, kWhere), kWhere));
  });
  if (!change) return;
  // Keyed by the id in the message, so that a user the cache does not hold still joins and leaves.
  const auto& [id, joined] = *change;
  const auto user = ServiceWrapperA::GetCachedValue(id);
  if (joined) {
    // A repeated join leaves the existing entry alone, yet the event below is raised again, so
    // subscribers should not count joins by it.
    members.TryAdd(id, user);
  } else {
    members.Remove(id);
  }
  // `user` is null for an id the cache does not hold, for joins and leaves alike.
  MemberChanged().Invoke(user, joined);
}

void ServiceWrapperA3::OnMemberStatus(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnMemberStatus";
  // Tested before reading, so without a room even an unreadable message is dropped with no
  // warning. It also means subscribers are started with a room that is not null.
  if (!room) return;
  const auto status = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    return std::pair(parts[0], RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere));
  });
  // The status number is cast as it came, so it may match no enumerator.
  if (status)
    MemberStatusChanged().Invoke(ServiceWrapperA::GetCachedValue(status->first),
                                 static_cast<RoomMemberStatus>(status->second), room);
}

// The whole text is the id; it is not split into fields.
void ServiceWrapperA3::OnMemberNotified(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnMemberNotified";
  if (const auto id = ReadMessage(kWhere, [&] { return RequireText(message, kWhere); }))
    MemberNotified().Invoke(ServiceWrapperA::GetCachedValue(*id));
}

// The bytes travel as Base64, whose alphabet has no "|" and so cannot break the field split:
// "p7|AQID" gives the bytes 1, 2, 3 from p7. Subscribers get a reference to a local of this
// handler and must copy the bytes to keep them.
void ServiceWrapperA3::OnDataReceived(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnDataReceived";
  const auto data = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    return std::pair(parts[0], RecordText::Base64(RecordText::Piece(parts, 1, kWhere), kWhere));
  });
  if (data) DataReceived().Invoke(ServiceWrapperA::GetCachedValue(data->first), data->second);
}

// The whole text is one integer, and the arguments are built from that number.
void ServiceWrapperA3::OnValueReceived(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnValueReceived";
  if (const auto value =
          ReadMessage(kWhere, [&] { return RecordText::Int(RequireText(message, kWhere), kWhere); }))
    ValueReceived().Invoke(base::MakeShared<IntValueArgs>(*value));
}

// Builds the arguments from the text instead of a number and raises the same event as a received
// value, so whoever waits for a value also hears that it failed.
void ServiceWrapperA3::OnValueFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA3.OnValueFailed";
  if (const auto args =
          ReadMessage(kWhere, [&] { return base::MakeShared<IntValueArgs>(RequireText(message, kWhere)); }))
    ValueReceived().Invoke(*args);
}

}  // namespace mobile
