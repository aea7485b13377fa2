#include "mobile/hubs/SdkRequestCallbackHub.h"

#include <array>

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceUtil.h"

namespace mobile {
namespace {

using RecordText::Int;
using RecordText::Piece;

struct CallbackStatics {
  base::Event<const SdkDataPacket&> packetReceived;
  base::Event<const base::Shared<SdkRoster>&> rosterUpdated;
  base::Event<const SdkRequestUpdate&> requestUpdated;
  base::Event<const SdkRequestFinish&> requestFinished;
  base::Event<> noticeA, noticeB, noticeC, noticeD;
  base::Event<const std::string&> textNoticeA, textNoticeB;
  std::array<SdkRequestCallbackHub::TextsEvent, 6> listNotices;
  base::Event<SdkStatusCode> statusNoticeA, statusNoticeB, statusNoticeC;
  base::Event<const SdkCodeResult&> rosterOpened;
  base::Event<const SdkIntPair&> pairNoticeA, pairNoticeB;
  base::Event<const SdkEntryRecord&> groupForwarded, groupAdded;
  base::Event<const std::string&> untrackedGroupRemoved;
};

CallbackStatics& Statics() { return engine::WorldState<CallbackStatics>(); }

void LogMessage(std::string_view where, const std::optional<std::string>& message) {
  engine::Debug::Log(std::string(where) + ": " + message.value_or(""));
}

std::vector<std::string> IdsOf(const std::vector<SdkEntryRecord>& records) {
  std::vector<std::string> ids;
  for (const SdkEntryRecord& record : records) ids.push_back(record.Id);
  return ids;
}

}  // namespace

std::string SdkEnumFName(int32_t state) {
  switch (state) {
    case -1: return "Unset";
    case 0: return "Open";
    case 1: return "Active";
    case 2: return "Closed";
    default: return std::to_string(state);
  }
}

void SdkPendingRequest::Release() {
  const int32_t before = UseCount--;
  if (before == 1) SdkRequestCallbackHub::Instance()->ForgetRequest(Id);
}

SdkCodeResult::SdkCodeResult(const std::optional<std::string>& codeText, std::string text)
    : Code(codeText ? Int(*codeText, "SdkCodeResult") : 0), Text(std::move(text)) {}

SdkDataPacket::SdkDataPacket(std::string senderId, std::string_view dataText)
    : SenderId(std::move(senderId)) {
  engine::Debug::Log(std::string(kLogPrefix) + std::string(dataText));
  Data = RecordText::Base64(dataText, "SdkDataPacket");
}

base::Shared<SdkProfileCard> SdkRoster::FindMember(std::string_view id) const {
  for (const base::Shared<SdkProfileCard>& member : Members) {
    if (member->TextA == id) return member;
  }
  return nullptr;
}

void SdkRequestCallbackHub::Describe(base::TypeBuilder<SdkRequestCallbackHub>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnPacket", &SdkRequestCallbackHub::OnPacket)
      .Method("OnRosterOpened", &SdkRequestCallbackHub::OnRosterOpened)
      .Method("OnRosterInfo", &SdkRequestCallbackHub::OnRosterInfo)
      .Method("OnRequestUpdate", &SdkRequestCallbackHub::OnRequestUpdate)
      .Method("OnRequestFinish", &SdkRequestCallbackHub::OnRequestFinish)
      .Method("OnNoticeA", &SdkRequestCallbackHub::OnNoticeA)
      .Method("OnNoticeB", &SdkRequestCallbackHub::OnNoticeB)
      .Method("OnNoticeC", &SdkRequestCallbackHub::OnNoticeC)
      .Method("OnNoticeD", &SdkRequestCallbackHub::OnNoticeD)
      .Method("OnTextNoticeA", &SdkRequestCallbackHub::OnTextNoticeA)
      .Method("OnTextNoticeB", &SdkRequestCallbackHub::OnTextNoticeB)
      .Method("OnListNoticeA", &SdkRequestCallbackHub::OnListNoticeA)
      .Method("OnListNoticeB", &SdkRequestCallbackHub::OnListNoticeB)
      .Method("OnListNoticeC", &SdkRequestCallbackHub::OnListNoticeC)
      .Method("OnListNoticeD", &SdkRequestCallbackHub::OnListNoticeD)
      .Method("OnListNoticeE", &SdkRequestCallbackHub::OnListNoticeE)
      .Method("OnListNoticeF", &SdkRequestCallbackHub::OnListNoticeF)
      .Method("OnStatusNoticeA", &SdkRequestCallbackHub::OnStatusNoticeA)
      .Method("OnStatusNoticeB", &SdkRequestCallbackHub::OnStatusNoticeB)
      .Method("OnStatusNoticeC", &SdkRequestCallbackHub::OnStatusNoticeC)
      .Method("OnPairA", &SdkRequestCallbackHub::OnPairA)
      .Method("OnPairB", &SdkRequestCallbackHub::OnPairB);
}

base::Event<const SdkDataPacket&>& SdkRequestCallbackHub::PacketReceived() {
  return Statics().packetReceived;
}
base::Event<const base::Shared<SdkRoster>&>& SdkRequestCallbackHub::RosterUpdated() {
  return Statics().rosterUpdated;
}
base::Event<const SdkRequestUpdate&>& SdkRequestCallbackHub::RequestUpdated() {
  return Statics().requestUpdated;
}
base::Event<const SdkRequestFinish&>& SdkRequestCallbackHub::RequestFinished() {
  return Statics().requestFinished;
}
base::Event<>& SdkRequestCallbackHub::NoticeA() { return Statics().noticeA; }
base::Event<>& SdkRequestCallbackHub::NoticeB() { return Statics().noticeB; }
base::Event<const std::string&>& SdkRequestCallbackHub::TextNoticeA() { return Statics().textNoticeA; }
base::Event<const std::string&>& SdkRequestCallbackHub::TextNoticeB() { return Statics().textNoticeB; }
SdkRequestCallbackHub::TextsEvent& SdkRequestCallbackHub::ListNotice(int which) {
  return Statics().listNotices.at(static_cast<size_t>(which));
}
base::Event<>& SdkRequestCallbackHub::NoticeC() { return Statics().noticeC; }
base::Event<>& SdkRequestCallbackHub::NoticeD() { return Statics().noticeD; }
base::Event<SdkStatusCode>& SdkRequestCallbackHub::StatusNoticeA() { return Statics().statusNoticeA; }
base::Event<const SdkCodeResult&>& SdkRequestCallbackHub::RosterOpened() { return Statics().rosterOpened; }
base::Event<SdkStatusCode>& SdkRequestCallbackHub::StatusNoticeB() { return Statics().statusNoticeB; }
base::Event<SdkStatusCode>& SdkRequestCallbackHub::StatusNoticeC() { return Statics().statusNoticeC; }
base::Event<const SdkIntPair&>& SdkRequestCallbackHub::PairNoticeA() { return Statics().pairNoticeA; }
base::Event<const SdkIntPair&>& SdkRequestCallbackHub::PairNoticeB() { return Statics().pairNoticeB; }
base::Event<const SdkEntryRecord&>& SdkRequestCallbackHub::GroupForwarded() {
  return Statics().groupForwarded;
}
base::Event<const SdkEntryRecord&>& SdkRequestCallbackHub::GroupAdded() { return Statics().groupAdded; }
base::Event<const std::string&>& SdkRequestCallbackHub::UntrackedGroupRemoved() {
  return Statics().untrackedGroupRemoved;
}

SdkPendingRequest* SdkRequestCallbackHub::FindPending(int32_t id) {
  const auto found = pendingRequests.find(id);
  return found == pendingRequests.end() ? nullptr : &found->second;
}

void SdkRequestCallbackHub::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  currentRoster = base::MakeShared<SdkRoster>();
  SdkEventHubD::EntryReadyA() += {this, &SdkRequestCallbackHub::OnGroupAdded};
  SdkEventHubD::TextReady() += {this, &SdkRequestCallbackHub::OnGroupRemoved};
  SdkEventHubD::EntryReadyB() += {this, &SdkRequestCallbackHub::OnGroupForwarded};
  SdkEventHubD::Instance();
  engine::Debug::Log(kAwakeLine);
}

void SdkRequestCallbackHub::Start(int32_t a, int32_t b) { MainNativeCallsD::CallWith3(a, b, {}); }
void SdkRequestCallbackHub::StartWithRecords(int32_t a, int32_t b,
                                             const std::vector<SdkEntryRecord>& records) {
  StartWithIds(a, b, IdsOf(records));
}
void SdkRequestCallbackHub::StartWithIds(int32_t a, int32_t b, const std::vector<std::string>& ids) {
  MainNativeCallsD::CallWith3(a, b, ids);
}
void SdkRequestCallbackHub::SubmitRecords(const std::vector<SdkEntryRecord>& records) {
  SubmitIds(IdsOf(records));
}
void SdkRequestCallbackHub::SubmitIds(const std::vector<std::string>& ids) {
  MainNativeCallsD::CallWithList(ids);
}

void SdkRequestCallbackHub::SendAcknowledged(std::string_view data, const std::optional<std::string>& ids,
                                             int32_t mode) {
  if (mode != 0 && mode != 1) return;
  int32_t id = 0;
  if (mode == 0) {
    id = IncrementPrefsCounter();
    if (!pendingRequests.try_emplace(id, id).second) {
      throw base::StateError("SdkRequestCallbackHub.SendData: request " + std::to_string(id) +
                             " is pending already");
    }
  }
  if (ids) {
    MainNativeCallsD::CallWith4(std::string(data), *ids, mode, id);
  } else {
    MainNativeCallsD::CallWith3B(std::string(data), mode, id);
  }
}

void SdkRequestCallbackHub::SendData(base::BytesView bytes, int32_t mode) {
  SendAcknowledged(base::ToBase64(bytes), std::nullopt, mode);
}

void SdkRequestCallbackHub::SendDataTo(base::BytesView bytes, int32_t mode,
                                       const std::vector<std::string>& ids) {
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) {
    RequireNoSeparator(ids[i], "SdkRequestCallbackHub.SendDataTo", {kFieldSeparator});
    if (i != 0) joined += kFieldSeparator;
    joined += ids[i];
  }
  SendAcknowledged(base::ToBase64(bytes), joined, mode);
}

void SdkRequestCallbackHub::CallNativeA() { MainNativeCallsD::Call0(); }
void SdkRequestCallbackHub::CallNativeB() { MainNativeCallsB::Call0B(); }
void SdkRequestCallbackHub::CallNativeC() { MainNativeCallsB::Call0C(); }
void SdkRequestCallbackHub::CallNativeIntPair(int32_t a, int32_t b) { MainNativeCallsD::CallWith2(a, b); }
void SdkRequestCallbackHub::CallNativeTextA(std::optional<std::string> text) {
  MainNativeCallsD::CallWithString(std::move(text));
}
void SdkRequestCallbackHub::CallNativeTextB(std::optional<std::string> text) {
  MainNativeCallsD::CallWithStringB(std::move(text));
}
void SdkRequestCallbackHub::CallNativeTextC(std::optional<std::string> text) {
  MainNativeCallsD::CallWithStringC(std::move(text));
}
void SdkRequestCallbackHub::CallNativeIntA(int32_t number) { MainNativeCallsD::CallWithIntValue(number); }
void SdkRequestCallbackHub::CallNativeIntB(int32_t number) { MainNativeCallsD::CallWithIntValueB(number); }

void SdkRequestCallbackHub::ForgetRequest(int32_t id) {
  if (pendingRequests.erase(id) == 0) return;
  engine::Debug::Log(std::string(kForgetPrefix) + std::to_string(id));
}

void SdkRequestCallbackHub::OnPacket(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRequestCallbackHub.OnPacket";
  if (message && message->empty()) {
    engine::Debug::Log("An empty packet arrived");
    return;
  }
  const auto packet = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    return SdkDataPacket(fields[0], Piece(fields, 1, kWhere));
  });
  if (!packet) return;
  PacketReceived().Invoke(*packet);
  engine::Debug::Log("Packet handled");
}

void SdkRequestCallbackHub::OnRosterOpened(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRequestCallbackHub.OnRosterOpened";
  LogMessage(kWhere, message);
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    return SdkCodeResult(fields[0], Piece(fields, 1, kWhere));
  });
  if (!result) return;
  currentRoster = base::MakeShared<SdkRoster>();
  RosterUpdated().Invoke(currentRoster);
  RosterOpened().Invoke(*result);
}

void SdkRequestCallbackHub::OnRosterInfo(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRequestCallbackHub.OnRosterInfo";
  const auto roster = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    auto built = base::MakeShared<SdkRoster>();
    built->Id = fields[0];
    built->Info = Piece(fields, 1, kWhere);
    const std::vector<std::string> parts = base::Split(Piece(fields, 2, kWhere), kListSeparator);
    for (size_t i = 0; i < parts.size() && parts[i] != kListEnd; i += 6) {
      built->AddMember(base::MakeShared<SdkProfileCard>(
          parts[i], Piece(parts, i + 1, kWhere), Piece(parts, i + 2, kWhere), Piece(parts, i + 3, kWhere),
          Piece(parts, i + 4, kWhere), Piece(parts, i + 5, kWhere)));
    }
    built->State = Int(Piece(fields, 3, kWhere), kWhere);
    built->Stamp = RecordText::Long(Piece(fields, 4, kWhere), kWhere);
    return built;
  });
  if (!roster) return;
  currentRoster = *roster;
  engine::Debug::Log("Roster state: " + SdkEnumFName(currentRoster->State));
  RosterUpdated().Invoke(currentRoster);
}

void SdkRequestCallbackHub::OnRequestUpdate(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRequestCallbackHub.OnRequestUpdate";
  LogMessage(kWhere, message);
  const auto fields = ReadMessage(kWhere, [&] {
    std::vector<std::string> read = Fields(message, kWhere);
    Int(Piece(read, 2, kWhere), kWhere);
    Int(Piece(read, 3, kWhere), kWhere);
    return read;
  });
  if (!fields) return;
  const int32_t value = Int((*fields)[2], kWhere);
  const int32_t id = Int((*fields)[3], kWhere);
  const std::optional<SdkRequestUpdate> update = ReadMessage(kWhere, [&] {
    const SdkPendingRequest* pending = FindPending(id);
    return SdkRequestUpdate((*fields)[0], (*fields)[1], value, pending ? pending->State : base::Value());
  });
  if (!update) return;
  RequestUpdated().Invoke(*update);
  if (SdkPendingRequest* pending = FindPending(id)) pending->AddUse();
}

void SdkRequestCallbackHub::OnRequestFinish(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRequestCallbackHub.OnRequestFinish";
  LogMessage(kWhere, message);
  const auto finish = ReadMessage(kWhere, [&] {
    const std::vector<std::string> read = Fields(message, kWhere);
    const int32_t value = Int(Piece(read, 2, kWhere), kWhere);
    const int32_t id = Int(Piece(read, 3, kWhere), kWhere);
    const SdkPendingRequest* pending = FindPending(id);
    return std::make_pair(SdkRequestFinish(read[0], read[1], value, pending ? pending->State : base::Value()),
                          id);
  });
  if (!finish) return;
  RequestFinished().Invoke(finish->first);
  if (SdkPendingRequest* pending = FindPending(finish->second)) pending->Release();
}

void SdkRequestCallbackHub::OnNoticeA(std::optional<std::string> message) {
  LogMessage("SdkRequestCallbackHub.OnNoticeA", message);
  NoticeA().Invoke();
}
void SdkRequestCallbackHub::OnNoticeB(std::optional<std::string> message) {
  LogMessage("SdkRequestCallbackHub.OnNoticeB", message);
  NoticeB().Invoke();
}
void SdkRequestCallbackHub::OnNoticeC(std::optional<std::string> message) {
  LogMessage("SdkRequestCallbackHub.OnNoticeC", message);
  NoticeC().Invoke();
}
void SdkRequestCallbackHub::OnNoticeD(std::optional<std::string> message) {
  LogMessage("SdkRequestCallbackHub.OnNoticeD", message);
  NoticeD().Invoke();
}

void SdkRequestCallbackHub::OnTextNoticeA(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRequestCallbackHub.OnTextNoticeA";
  LogMessage(kWhere, message);
  const auto text = ReadMessage(kWhere, [&] { return RequireText(message, kWhere); });
  if (text) TextNoticeA().Invoke(*text);
}

void SdkRequestCallbackHub::OnTextNoticeB(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkRequestCallbackHub.OnTextNoticeB";
  LogMessage(kWhere, message);
  const auto text = ReadMessage(kWhere, [&] { return RequireText(message, kWhere); });
  if (text) TextNoticeB().Invoke(*text);
}

void SdkRequestCallbackHub::OnListNotice(const std::optional<std::string>& message, int which,
                                         std::string_view where) {
  LogMessage(where, message);
  const auto parts =
      ReadMessage(where, [&] { return base::Split(RequireText(message, where), kListSeparator); });
  if (parts) ListNotice(which).Invoke(*parts);
}

void SdkRequestCallbackHub::OnListNoticeA(std::optional<std::string> m) {
  OnListNotice(m, 0, "SdkRequestCallbackHub.OnListNoticeA");
}
void SdkRequestCallbackHub::OnListNoticeB(std::optional<std::string> m) {
  OnListNotice(m, 1, "SdkRequestCallbackHub.OnListNoticeB");
}
void SdkRequestCallbackHub::OnListNoticeC(std::optional<std::string> m) {
  OnListNotice(m, 2, "SdkRequestCallbackHub.OnListNoticeC");
}
void SdkRequestCallbackHub::OnListNoticeD(std::optional<std::string> m) {
  OnListNotice(m, 3, "SdkRequestCallbackHub.OnListNoticeD");
}
void SdkRequestCallbackHub::OnListNoticeE(std::optional<std::string> m) {
  OnListNotice(m, 4, "SdkRequestCallbackHub.OnListNoticeE");
}
void SdkRequestCallbackHub::OnListNoticeF(std::optional<std::string> m) {
  OnListNotice(m, 5, "SdkRequestCallbackHub.OnListNoticeF");
}

void SdkRequestCallbackHub::OnStatusNotice(const std::optional<std::string>& message,
                                           base::Event<SdkStatusCode>& event, std::string_view where) {
  LogMessage(where, message);
  const auto code = ReadMessage(where, [&] { return Int(RequireText(message, where), where); });
  if (code) event.Invoke(static_cast<SdkStatusCode>(*code));
}

void SdkRequestCallbackHub::OnStatusNoticeA(std::optional<std::string> m) {
  OnStatusNotice(m, StatusNoticeA(), "SdkRequestCallbackHub.OnStatusNoticeA");
}
void SdkRequestCallbackHub::OnStatusNoticeB(std::optional<std::string> m) {
  OnStatusNotice(m, StatusNoticeB(), "SdkRequestCallbackHub.OnStatusNoticeB");
}
void SdkRequestCallbackHub::OnStatusNoticeC(std::optional<std::string> m) {
  OnStatusNotice(m, StatusNoticeC(), "SdkRequestCallbackHub.OnStatusNoticeC");
}

void SdkRequestCallbackHub::OnPair(const std::optional<std::string>& message,
                                   base::Event<const SdkIntPair&>& event, std::string_view where) {
  LogMessage(where, message);
  const auto pair = ReadMessage(where, [&] {
    const std::vector<std::string> fields = Fields(message, where);
    return SdkIntPair(fields[0], Piece(fields, 1, where));
  });
  if (pair) event.Invoke(*pair);
}

void SdkRequestCallbackHub::OnPairA(std::optional<std::string> m) {
  OnPair(m, PairNoticeA(), "SdkRequestCallbackHub.OnPairA");
}
void SdkRequestCallbackHub::OnPairB(std::optional<std::string> m) {
  OnPair(m, PairNoticeB(), "SdkRequestCallbackHub.OnPairB");
}

void SdkRequestCallbackHub::OnGroupAdded(const SdkEntryRecord& group) {
  if (group.NumberA != 0) return;
  trackedGroups.push_back(group);
  GroupAdded().Invoke(group);
}

void SdkRequestCallbackHub::OnGroupRemoved(const std::string& id) {
  engine::Debug::Log("Entry removed: " + id);
  for (auto group = trackedGroups.begin(); group != trackedGroups.end(); ++group) {
    if (group->Id == id) {
      trackedGroups.erase(group);
      return;
    }
  }
  UntrackedGroupRemoved().Invoke(id);
}

void SdkRequestCallbackHub::OnGroupForwarded(const SdkEntryRecord& group) { GroupForwarded().Invoke(group); }

}  // namespace mobile
