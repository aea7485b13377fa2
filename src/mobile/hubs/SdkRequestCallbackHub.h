#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "base/Value.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

/// The state of a roster; -1 until a roster description sets it.
enum class SdkEnumF : int32_t { Unset = -1, Open = 0, Active = 1, Closed = 2 };
std::string SdkEnumFName(int32_t state);

/// A request sent with acknowledgement and not yet finished.
class SdkPendingRequest {
 public:
  explicit SdkPendingRequest(int32_t id) : Id(id) {}
  void AddUse() { ++UseCount; }
  /// The use that brings the count from 1 to 0 makes the hub forget the request.
  void Release();

  base::Value State;
  int32_t Id;
  int32_t UseCount = 0;
};

/// A code and a text; no code text is 0.
class SdkCodeResult {
 public:
  /// Throws `FormatError` for a code text that is no number.
  SdkCodeResult(const std::optional<std::string>& codeText, std::string text);
  int32_t Code;
  std::string Text;
};

class SdkRequestUpdate : public SdkCodeResult {
 public:
  SdkRequestUpdate(const std::optional<std::string>& codeText, std::string text, int32_t value,
                   base::Value state)
      : SdkCodeResult(codeText, std::move(text)), Value(value), State(std::move(state)) {}
  int32_t Value;
  base::Value State;
};

class SdkRequestFinish : public SdkCodeResult {
 public:
  SdkRequestFinish(const std::optional<std::string>& codeText, std::string text, int32_t value,
                   base::Value state)
      : SdkCodeResult(codeText, std::move(text)), Value(value), State(std::move(state)) {}
  int32_t Value;
  base::Value State;
};

/// Bytes from a peer.
class SdkDataPacket {
 public:
  static constexpr std::string_view kLogPrefix = "Packet data: ";
  /// Throws `FormatError` for a data text that is no Base64.
  SdkDataPacket(std::string senderId, std::string_view dataText);
  std::string SenderId;
  base::Bytes Data;
};

/// A roster and its members.
class SdkRoster : public base::SharedObject {
 public:
  void AddMember(base::Shared<SdkProfileCard> member) { Members.push_back(std::move(member)); }
  base::Shared<SdkProfileCard> FindMember(std::string_view id) const;

  std::string Id;
  std::string Info;
  int32_t State = static_cast<int32_t>(SdkEnumF::Unset);
  int64_t Stamp = 0;
  std::vector<base::Shared<SdkProfileCard>> Members;
};

/// The script side of one native service: it forwards requests, turns the answers into 25 static events,
/// and keeps the current roster, the tracked entries of kind 0 and the requests that wait for their finish.
class SdkRequestCallbackHub : public util::PluginMonoSingleton<SdkRequestCallbackHub> {
 public:
  /// Between the texts of a list notice and the members of a roster.
  static constexpr char kListSeparator = ',';
  static constexpr std::string_view kAwakeLine = "Request callback hub started";
  static constexpr std::string_view kForgetPrefix = "Request finished: ";

  static void Describe(base::TypeBuilder<SdkRequestCallbackHub>& type);

  using TextsEvent = base::Event<const std::vector<std::string>&>;
  static base::Event<const SdkDataPacket&>& PacketReceived();
  static base::Event<const base::Shared<SdkRoster>&>& RosterUpdated();
  static base::Event<const SdkRequestUpdate&>& RequestUpdated();
  static base::Event<const SdkRequestFinish&>& RequestFinished();
  static base::Event<>& NoticeA();
  static base::Event<>& NoticeB();
  static base::Event<const std::string&>& TextNoticeA();
  static base::Event<const std::string&>& TextNoticeB();
  /// 0 to 5 for A to F.
  static TextsEvent& ListNotice(int which);
  static base::Event<>& NoticeC();
  static base::Event<>& NoticeD();
  static base::Event<SdkStatusCode>& StatusNoticeA();
  static base::Event<const SdkCodeResult&>& RosterOpened();
  static base::Event<SdkStatusCode>& StatusNoticeB();
  static base::Event<SdkStatusCode>& StatusNoticeC();
  static base::Event<const SdkIntPair&>& PairNoticeA();
  static base::Event<const SdkIntPair&>& PairNoticeB();
  static base::Event<const SdkEntryRecord&>& GroupForwarded();
  static base::Event<const SdkEntryRecord&>& GroupAdded();
  static base::Event<const std::string&>& UntrackedGroupRemoved();

  const base::Shared<SdkRoster>& CurrentRoster() const { return currentRoster; }
  const std::vector<SdkEntryRecord>& TrackedGroups() const { return trackedGroups; }
  const std::map<int32_t, SdkPendingRequest>& PendingRequests() const { return pendingRequests; }
  SdkPendingRequest* FindPending(int32_t id);

  void Awake() override;

  using util::SingletonBehaviour::Start;
  void Start(int32_t a, int32_t b);
  void StartWithRecords(int32_t a, int32_t b, const std::vector<SdkEntryRecord>& records);
  void StartWithIds(int32_t a, int32_t b, const std::vector<std::string>& ids);
  void SubmitRecords(const std::vector<SdkEntryRecord>& records);
  void SubmitIds(const std::vector<std::string>& ids);
  /// Mode 0 waits for an acknowledgement, mode 1 does not; any other mode sends nothing.
  void SendData(base::BytesView bytes, int32_t mode);
  /// Throws `ArgumentError`, sending nothing, for an id that holds the field separator.
  void SendDataTo(base::BytesView bytes, int32_t mode, const std::vector<std::string>& ids);
  void CallNativeA();
  void CallNativeB();
  void CallNativeC();
  void CallNativeIntPair(int32_t a, int32_t b);
  void CallNativeTextA(std::optional<std::string> text);
  void CallNativeTextB(std::optional<std::string> text);
  void CallNativeTextC(std::optional<std::string> text);
  void CallNativeIntA(int32_t number);
  void CallNativeIntB(int32_t number);
  void ForgetRequest(int32_t id);

  void OnPacket(std::optional<std::string> message);
  void OnRosterOpened(std::optional<std::string> message);
  void OnRosterInfo(std::optional<std::string> message);
  void OnRequestUpdate(std::optional<std::string> message);
  void OnRequestFinish(std::optional<std::string> message);
  void OnNoticeA(std::optional<std::string> message);
  void OnNoticeB(std::optional<std::string> message);
  void OnNoticeC(std::optional<std::string> message);
  void OnNoticeD(std::optional<std::string> message);
  void OnTextNoticeA(std::optional<std::string> message);
  void OnTextNoticeB(std::optional<std::string> message);
  void OnListNoticeA(std::optional<std::string> message);
  void OnListNoticeB(std::optional<std::string> message);
  void OnListNoticeC(std::optional<std::string> message);
  void OnListNoticeD(std::optional<std::string> message);
  void OnListNoticeE(std::optional<std::string> message);
  void OnListNoticeF(std::optional<std::string> message);
  void OnStatusNoticeA(std::optional<std::string> message);
  void OnStatusNoticeB(std::optional<std::string> message);
  void OnStatusNoticeC(std::optional<std::string> message);
  void OnPairA(std::optional<std::string> message);
  void OnPairB(std::optional<std::string> message);

  void OnGroupAdded(const SdkEntryRecord& group);
  void OnGroupRemoved(const std::string& id);
  void OnGroupForwarded(const SdkEntryRecord& group);

 private:
  void SendAcknowledged(std::string_view data, const std::optional<std::string>& ids, int32_t mode);
  void OnListNotice(const std::optional<std::string>& message, int which, std::string_view where);
  void OnStatusNotice(const std::optional<std::string>& message, base::Event<SdkStatusCode>& event,
                      std::string_view where);
  void OnPair(const std::optional<std::string>& message, base::Event<const SdkIntPair&>& event,
              std::string_view where);

  base::Shared<SdkRoster> currentRoster = base::MakeShared<SdkRoster>();
  std::vector<SdkEntryRecord> trackedGroups;
  std::map<int32_t, SdkPendingRequest> pendingRequests;
};

}  // namespace mobile
