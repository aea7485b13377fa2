#include "mobile/receivers/SdkNativeMessageHub.h"

#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/ReceiverNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/native/UtilityNativeCalls.h"
#include "mobile/records/RecordText.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

using RecordText::Piece;

struct MessageHubStatics {
  base::Event<const HubTextResult&> textResultReceived;
  base::Event<const std::string&> messageAReceived;
  base::Event<const std::string&> messageBReceived;
  base::Event<const std::string&> messageCReceived;
  base::Event<const HubRecordA&> recordAReceived;
  base::Event<const std::vector<std::string>&> partsReceived;
  base::Event<const HubRecordB&> recordBReceived;
  base::Event<const SocialRequestState&> requestStateReceived;
  base::Event<const SocialResultA&> resultAReceived;
  base::Event<const SocialResultB&> resultBReceived;
};

MessageHubStatics& Statics() { return engine::WorldState<MessageHubStatics>(); }

/// Raises `event` with what `read` makes of a message; one it refuses warns once and raises nothing.
template <class Value, class Read>
void Deliver(std::string_view where, base::Event<const Value&>& event, Read read) {
  const auto value = ReadMessage(where, read);
  if (value) event.Invoke(*value);
}

// The plain messages carry their text as it is; an absent one is refused like any other malformed message.
void Forward(const std::optional<std::string>& message, base::Event<const std::string&>& event,
             std::string_view where) {
  Deliver(where, event, [&] { return RequireText(message, where); });
}

}  // namespace

void SdkNativeMessageHub::Describe(base::TypeBuilder<SdkNativeMessageHub>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnTextResult", &SdkNativeMessageHub::OnTextResult)
      .Method("OnTextResultWithDefault", &SdkNativeMessageHub::OnTextResultWithDefault)
      .Method("OnMessageA", &SdkNativeMessageHub::OnMessageA)
      .Method("OnMessageB", &SdkNativeMessageHub::OnMessageB)
      .Method("OnMessageC", &SdkNativeMessageHub::OnMessageC)
      .Method("OnRecordA", &SdkNativeMessageHub::OnRecordA)
      .Method("OnParts", &SdkNativeMessageHub::OnParts)
      .Method("OnRecordB", &SdkNativeMessageHub::OnRecordB)
      .Method("OnRequestStateText", &SdkNativeMessageHub::OnRequestStateText);
}

base::Event<const HubTextResult&>& SdkNativeMessageHub::TextResultReceived() {
  return Statics().textResultReceived;
}
base::Event<const std::string&>& SdkNativeMessageHub::MessageAReceived() {
  return Statics().messageAReceived;
}
base::Event<const std::string&>& SdkNativeMessageHub::MessageBReceived() {
  return Statics().messageBReceived;
}
base::Event<const std::string&>& SdkNativeMessageHub::MessageCReceived() {
  return Statics().messageCReceived;
}
base::Event<const HubRecordA&>& SdkNativeMessageHub::RecordAReceived() { return Statics().recordAReceived; }
base::Event<const std::vector<std::string>&>& SdkNativeMessageHub::PartsReceived() {
  return Statics().partsReceived;
}
base::Event<const HubRecordB&>& SdkNativeMessageHub::RecordBReceived() { return Statics().recordBReceived; }
base::Event<const SocialRequestState&>& SdkNativeMessageHub::RequestStateReceived() {
  return Statics().requestStateReceived;
}
base::Event<const SocialResultA&>& SdkNativeMessageHub::ResultAReceived() {
  return Statics().resultAReceived;
}
base::Event<const SocialResultB&>& SdkNativeMessageHub::ResultBReceived() {
  return Statics().resultBReceived;
}

std::string SdkNativeMessageHub::PairText(const base::OrderedMap<std::string, std::string>& pairs) {
  constexpr std::string_view kWhere = "SdkNativeMessageHub.SendPairs";
  std::string text;
  for (const auto& [key, value] : pairs) {
    RequireNoSeparator(key, kWhere, {kFieldSeparator, kPairTerminator});
    RequireNoSeparator(value, kWhere, {kFieldSeparator, kPairTerminator});
    text += base::Format(kPairFormat, key, kFieldSeparator, value);
    text += kPairTerminator;
  }
  text += kListEnd;
  return text;
}

void SdkNativeMessageHub::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkNativeMessageHub::Configure(std::string a, std::string b, std::string c) {
  keyA = std::move(a);
  keyB = std::move(b);
  keyC = std::move(c);
  MessageHubNativeCalls::Configure(keyA, keyB);
}

void SdkNativeMessageHub::SendPairs(std::optional<std::string> name,
                                    const base::OrderedMap<std::string, std::string>& pairs) {
  std::string text = PairText(pairs);
  engine::Debug::Log(std::string(kPairsLogPrefix) + text);
  MessageHubNativeCalls::SendPairs(std::move(name), std::move(text));
}

void SdkNativeMessageHub::ShowDialog(std::optional<std::string> title, std::optional<std::string> message) {
  DialogNativeCalls::CallWith3(std::move(title), std::move(message),
                               SdkSettingsAsset::Instance().DialogStyle);
}
void SdkNativeMessageHub::ShowMessage(std::optional<std::string> title, std::optional<std::string> message) {
  ShowDialog(std::move(title), std::move(message));
}

std::string SdkNativeMessageHub::GetText(HubTextKind) const { return {}; }
std::optional<int32_t> SdkNativeMessageHub::QueryState() const { return std::nullopt; }

void SdkNativeMessageHub::RequestA1(std::optional<std::string> text) {
  MessageHubNativeCalls::RequestA1(std::move(text));
}
void SdkNativeMessageHub::RequestA2(std::optional<std::string> text) {
  MessageHubNativeCalls::RequestA2(std::move(text));
}
void SdkNativeMessageHub::Command1() { UtilityNativeCalls::Call0G(); }
void SdkNativeMessageHub::Command2() { UtilityNativeCalls::AltCall0D(); }
void SdkNativeMessageHub::Command3() { UtilityNativeCalls::AltCall0E(); }
void SdkNativeMessageHub::Command4() { UtilityNativeCalls::AltCall0F(); }
void SdkNativeMessageHub::Command5() { UtilityNativeCalls::AltCall0(); }
void SdkNativeMessageHub::Command6() { UtilityNativeCalls::AltCall0C(); }
void SdkNativeMessageHub::Command7() { DialogNativeCalls::Call0(); }
void SdkNativeMessageHub::Command8() { DialogNativeCalls::Call0B(); }
void SdkNativeMessageHub::Command9() { UtilityNativeCalls::AltCall0B(); }
void SdkNativeMessageHub::SendText1(std::optional<std::string> text) {
  UtilityNativeCalls::AltCallWithString(std::move(text));
}
void SdkNativeMessageHub::SendText2(std::optional<std::string> text) {
  DialogNativeCalls::CallWithString(std::move(text));
}
void SdkNativeMessageHub::SendText2Here(std::optional<std::string> text) { SendText2(std::move(text)); }

void SdkNativeMessageHub::OnTextResult(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkNativeMessageHub.OnTextResult";
  Deliver(kWhere, TextResultReceived(), [&] { return HubTextResult(RequireText(message, kWhere)); });
}

void SdkNativeMessageHub::OnTextResultWithDefault(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkNativeMessageHub.OnTextResultWithDefault";
  Deliver(kWhere, TextResultReceived(), [&] {
    return HubTextResult(base::MakeShared<CodeMessageResult>(0, std::string(kDefaultTextMessage)),
                         RequireText(message, kWhere));
  });
}

void SdkNativeMessageHub::OnMessageA(std::optional<std::string> m) {
  Forward(m, MessageAReceived(), "SdkNativeMessageHub.OnMessageA");
}
void SdkNativeMessageHub::OnMessageB(std::optional<std::string> m) {
  Forward(m, MessageBReceived(), "SdkNativeMessageHub.OnMessageB");
}
void SdkNativeMessageHub::OnMessageC(std::optional<std::string> m) {
  Forward(m, MessageCReceived(), "SdkNativeMessageHub.OnMessageC");
}

void SdkNativeMessageHub::OnRecordA(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkNativeMessageHub.OnRecordA";
  Deliver(kWhere, RecordAReceived(), [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    HubRecordA read;
    read.a = Piece(parts, 0, kWhere);
    read.b = Piece(parts, 1, kWhere);
    read.c = Piece(parts, 2, kWhere);
    read.d = Piece(parts, 3, kWhere);
    return read;
  });
}

void SdkNativeMessageHub::OnParts(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkNativeMessageHub.OnParts";
  Deliver(kWhere, PartsReceived(), [&] { return Fields(message, kWhere); });
}

void SdkNativeMessageHub::OnRecordB(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkNativeMessageHub.OnRecordB";
  Deliver(kWhere, RecordBReceived(), [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    HubRecordB read;
    read.c = Piece(parts, 0, kWhere);
    read.a = Piece(parts, 1, kWhere);
    read.b = Piece(parts, 2, kWhere);
    read.d = Piece(parts, 3, kWhere);
    read.e = Piece(parts, 4, kWhere);
    read.m = RecordText::Int(Piece(parts, 5, kWhere), kWhere);
    read.n = RecordText::Int(Piece(parts, 6, kWhere), kWhere);
    return read;
  });
}

void SdkNativeMessageHub::OnRequestStateText(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkNativeMessageHub.OnRequestStateText";
  // Only the state is logged: the second part of a sign-in answer is an authorisation code.
  const auto state = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = base::Split(RequireText(message, kWhere), kFieldSeparator);
    engine::Debug::Log(std::string(kStateLogPrefix) + parts[0]);
    const int32_t code = RecordText::Int(parts[0], kWhere);
    return std::pair(code, code == kCodeState ? Piece(parts, 1, kWhere) : std::string());
  });
  if (!state) return;
  if (state->first == kCodeState) {
    StartCoroutine(RequestRoutineA(state->second, keyB, keyC, keyA));
    return;
  }
  RequestStateReceived().Invoke(SocialRequestState::FromErrorText(kNoCodeResult));
}

engine::Routine SdkNativeMessageHub::RequestRoutineA(std::string a, std::string b, std::string c,
                                                     std::string d) {
  return AccountCodeExchange(
      *this, std::move(a), std::move(b), std::move(c), std::move(d),
      {this, [](const SocialRequestState& state) { RequestStateReceived().Invoke(state); }});
}

engine::Routine SdkNativeMessageHub::RequestRoutineB(std::string a, std::string b, std::string c) {
  return AccountTokenRefresh(*this, std::move(a), std::move(b), std::move(c),
                             {this, [](const SocialResultA& result) { ResultAReceived().Invoke(result); }});
}

engine::Routine SdkNativeMessageHub::RequestRoutineC(std::string v) {
  return AccountCodeRequest(*this, std::move(v),
                            {this, [](const SocialResultB& result) { ResultBReceived().Invoke(result); }});
}

void SdkNativeMessageHub::StartRequestB(std::string a, std::string b, std::string c) {
  StartCoroutine(RequestRoutineB(std::move(b), std::move(c), std::move(a)));
}

void SdkNativeMessageHub::StartRequestC(std::string v) { StartCoroutine(RequestRoutineC(std::move(v))); }

}  // namespace mobile
