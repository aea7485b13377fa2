#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/MatchRecords.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "util/Singletons.h"

namespace mobile {

class ServiceRecordB4;

/// A member's status in a room, as the phone numbers it; passed on unchanged.
enum class RoomMemberStatus : int32_t { None = 0, Invited, Joined, Left, Declined };

/// The front of the room service: the current room and the members who joined it. Users are resolved
/// through the game service's user cache. A message that does not read gives one warning and no event.
class ServiceWrapperA3 : public util::PluginMonoSingleton<ServiceWrapperA3> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperA3>& type);

  static base::Event<const base::Shared<RoomArgs>&>& RoomReady();
  static base::Event<const base::Shared<CodeMessageResult>&>& RoomClosed();
  /// The member (null for a user the cache does not hold) and whether they joined.
  static base::Event<const base::Shared<ServiceRecordB4>&, bool>& MemberChanged();
  static base::Event<const base::Shared<IntValueArgs>&>& ValueReceived();
  static base::Event<const base::Shared<CodeMessageResult>&>& ErrorReported();
  static base::Event<const base::Shared<ServiceRecordB4>&, const base::Bytes&>& DataReceived();
  static base::Event<const base::Shared<ServiceRecordB4>&, RoomMemberStatus,
                     const base::Shared<ServiceRoomRecord>&>&
  MemberStatusChanged();
  static base::Event<const base::Shared<ServiceRecordB4>&>& MemberNotified();

  void Awake() override;
  /// Null when no room is open.
  const base::Shared<ServiceRoomRecord>& GetRoom() const { return room; }
  /// By user id.
  base::OrderedMap<std::string, base::Shared<ServiceRecordB4>>& GetMemberMap() { return members; }
  std::vector<base::Shared<ServiceRecordB4>> GetMemberList() const { return members.Values(); }
  void ClearRoom() { room = nullptr; }
  /// Asks the phone for a room of `minimum` to `maximum` players; its part is absent here.
  void RequestRoom(int32_t minimum, int32_t maximum, std::string_view variant, int32_t mask);
  /// Leaves the room, which here only forgets it.
  void LeaveRoom() { ClearRoom(); }
  /// Hands the bytes to every member of the room; the phone's part is absent here.
  void SendToAll(base::BytesView data);
  /// Throws as the room record does, keeping the room it had.
  base::Shared<ServiceRoomRecord> ParseRoom(std::string_view text);

  void OnRoomReady(std::optional<std::string> message);
  void OnRoomFailed(std::optional<std::string> message);
  /// An updated room with no members and state 0 closes it; raises nothing.
  void OnRoomUpdated(std::optional<std::string> message);
  /// The room is closed even when the result does not read.
  void OnRoomClosed(std::optional<std::string> message);
  void OnError(std::optional<std::string> message);
  /// "user id|flag": true adds the user to the members, false takes them out.
  void OnMemberChanged(std::optional<std::string> message);
  /// "user id|status"; nothing while no room is open.
  void OnMemberStatus(std::optional<std::string> message);
  void OnMemberNotified(std::optional<std::string> message);
  /// "user id|Base64 data".
  void OnDataReceived(std::optional<std::string> message);
  void OnValueReceived(std::optional<std::string> message);
  void OnValueFailed(std::optional<std::string> message);

 private:
  base::Shared<ServiceRoomRecord> room;
  base::OrderedMap<std::string, base::Shared<ServiceRecordB4>> members;
};

}  // namespace mobile
