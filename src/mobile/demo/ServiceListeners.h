#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "engine/scene/Behaviour.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA2.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"

namespace mobile {

class ServiceRecordB1;
class ServiceRoomRecord;

/// Listens to the game service for the rest of the run and writes what arrives to the service log. It
/// registers two named values when it starts, and takes values that the phone hands it as "number|name".
/// Every start subscribes again, so a second one in a later scene doubles each line.
class WrapperAPersistentBehaviour : public engine::Behaviour {
 public:
  static constexpr std::string_view kIdA = "demo_value_a";
  static constexpr std::string_view kIdB = "demo_value_b";
  static constexpr std::string_view kText = "listener";
  /// Its first character splits a handed value.
  static constexpr std::string_view kValueSeparator = "|";
  static constexpr std::string_view kStartedLine = "The service listener is listening";
  static constexpr std::string_view kRecordsLine = "Named values loaded";
  static constexpr std::string_view kRecordLine = "Named value updated";
  static constexpr std::string_view kSecondSignalLine = "Groups loaded";
  static constexpr std::string_view kReceivedPrefix = "Value received: ";
  static constexpr std::string_view kNumberLine = "Number handed over";
  /// Between a value's name and its number.
  static constexpr std::string_view kPairSeparator = " = ";

  static void Describe(base::TypeBuilder<WrapperAPersistentBehaviour>& type);

  void Initialise();
  /// "number|name": logs the pair and submits the number under the name; the parts after the second are not
  /// read. A message whose number does not read is one warning.
  void ReceiveValue(const std::string& message);
  void LogNumber(int32_t number);

  std::string Text = std::string(kText);
  std::string IdA = std::string(kIdA);
  std::string IdB = std::string(kIdB);

 private:
  void Start() override { Initialise(); }
  void OnRecordsReady(const base::Shared<CodeMessageResultList>& result);
  void OnRecordResult(const base::Shared<NamedValueArgs>& result);
  void OnSecondSignal(const base::Shared<CodeMessageResultList>& result);
  void OnUserResult(const base::Shared<CodeMessageResultList>& result);
  void OnKeyedResult(const base::Shared<ServiceRecordB1>& result);
};

/// Writes the room service's member news to the service log. Its handlers stay for the rest of the run, also
/// once its scene is gone, and every start adds them again.
class PeerServiceLogBehaviour : public engine::Behaviour {
 public:
  static constexpr std::string_view kCodeListLine = "Player list received";
  static constexpr std::string_view kStatusPrefix = "Member ";
  static constexpr std::string_view kStatusMiddle = " is ";
  static constexpr std::string_view kStatusRoomState = ", room state ";

  static void Describe(base::TypeBuilder<PeerServiceLogBehaviour>& type);

  /// The name of a member status, or its number when it has none.
  static std::string StatusName(RoomMemberStatus status);

 private:
  void Start() override;
  static void OnJoinResult(const base::Shared<RoomArgs>& result);
  static void OnPeerStatus(const base::Shared<ServiceRecordB4>& member, RoomMemberStatus status,
                           const base::Shared<ServiceRoomRecord>& room);
  static void OnPeerBytes(const base::Shared<ServiceRecordB4>& sender, const base::Bytes& bytes);
  static void OnCodeListEvent(EntryKind kind, const std::vector<std::string>& ids,
                              const std::vector<base::Shared<ServiceRecordB4>>& records);
  static void OnCodeEvent(const base::Shared<ServiceRecordB4>& record, RecordResultCode code);
};

}  // namespace mobile
