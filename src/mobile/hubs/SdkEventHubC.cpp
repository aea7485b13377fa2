/*
 * Runs the state machine of one native service and tells listeners about each step. A start
 * request moves the state to Pending and calls the native side; OnStartResult later settles it as
 * Ready or Off. A stop records Off at once and waits for no answer. These changes go through
 * SetState, so the state, the events and the log line stay together.
 */
#include "mobile/hubs/SdkEventHubC.h"

#include <array>

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/StatusResults.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// The state is kept as a plain number, so SetState can also store a value that no enum member has.
struct HubCStatics {
  int32_t state = static_cast<int32_t>(SdkEnumC::Initial);
  base::Event<const SdkStateResult&> startResult;
  base::Event<SdkEnumC> stateChanged;
  base::Event<> becameReady;
  base::Event<> becameOff;
};

HubCStatics& Statics() { return engine::WorldState<HubCStatics>(); }

// Initial and Off count as idle, and so does a number without a member.
bool IsIdle() {
  const int32_t state = Statics().state;
  return state != static_cast<int32_t>(SdkEnumC::Ready) && state != static_cast<int32_t>(SdkEnumC::Pending);
}

// Initial passes this test too, so a stop can go out before a start was ever requested.
bool MayStop() {
  const int32_t state = Statics().state;
  return state != static_cast<int32_t>(SdkEnumC::Off) && state != static_cast<int32_t>(SdkEnumC::Pending);
}

}  // namespace

std::string SdkEnumCName(int32_t state) {
  static constexpr std::array<std::string_view, 4> kNames = {"Initial", "Off", "Pending", "Ready"};
  // The lower bound matters because the state is signed: 2 gives "Pending", while 7 gives "7" and
  // -1 gives "-1" instead of indexing outside the array.
  if (state >= 0 && state < static_cast<int32_t>(kNames.size())) return std::string(kNames[state]);
  return std::to_string(state);
}

SdkStateResult::SdkStateResult(std::string_view text)
    : Code(RecordText::Int(text, "SdkStateResult")), Extra(0) {}

void SdkEventHubC::Describe(base::TypeBuilder<SdkEventHubC>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnStartResult", &SdkEventHubC::OnStartResult);
}

base::Event<const SdkStateResult&>& SdkEventHubC::StartResult() { return Statics().startResult; }
base::Event<SdkEnumC>& SdkEventHubC::StateChanged() { return Statics().stateChanged; }
base::Event<>& SdkEventHubC::BecameReady() { return Statics().becameReady; }
base::Event<>& SdkEventHubC::BecameOff() { return Statics().becameOff; }

void SdkEventHubC::SetState(int32_t value) {
  HubCStatics& statics = Statics();
  // The state is stored before the events, so a listener that asks GetState sees the new one.
  // StateChanged and the log read it again instead of using the argument: if a BecameReady
  // listener sets Off, the outer call then reports Off as well.
  statics.state = value;
  if (value == static_cast<int32_t>(SdkEnumC::Off)) statics.becameOff.Invoke();
  if (value == static_cast<int32_t>(SdkEnumC::Ready)) statics.becameReady.Invoke();
  statics.stateChanged.Invoke(static_cast<SdkEnumC>(statics.state));
  engine::Debug::Log(std::string(kStateLogPrefix) + SdkEnumCName(statics.state));
}

bool SdkEventHubC::IsReadyStatic() { return Statics().state == static_cast<int32_t>(SdkEnumC::Ready); }

int32_t SdkEventHubC::GetState() { return Statics().state; }

void SdkEventHubC::RequestIfIdle() {
  if (!IsIdle()) return;
  // Pending is set before the native call, so a repeated request is turned away by IsIdle, and an
  // answer that came during the call would not be overwritten by Pending.
  SetState(static_cast<int32_t>(SdkEnumC::Pending));
  MainNativeCallsA::Call0D();
}

void SdkEventHubC::RequestIfIdleWithText(const std::optional<std::string>& text) {
  if (!IsIdle()) return;
  SetState(static_cast<int32_t>(SdkEnumC::Pending));
  if (!text) {
    MainNativeCallsA::Call0D();
  } else {
    MainNativeCallsA::CallWithStringB(*text);
  }
}

void SdkEventHubC::RequestIfNotState1() {
  if (!MayStop()) return;
  SetState(static_cast<int32_t>(SdkEnumC::Off));
  MainNativeCallsA::Call0C();
}

void SdkEventHubC::RequestIfNotState1B() {
  if (!MayStop()) return;
  SetState(static_cast<int32_t>(SdkEnumC::Off));
  MainNativeCallsA::Call0E();
}

void SdkEventHubC::SendFlag(bool flag) { MainNativeCallsA::CallWithBoolValue(flag); }

std::string SdkEventHubC::OptionText() {
  // The pieces follow the default text in a fixed order. With options A and C set, the result is
  // the default text followed by "+games+snapshots".
  std::string text(SdkStatusTextResult::kDefaultText);
  if (SdkSettingsAsset::Instance().OptionA) text += kOptionPieceA;
  if (SdkSettingsAsset::Instance().OptionB) text += kOptionPieceB;
  if (SdkSettingsAsset::Instance().OptionC) text += kOptionPieceC;
  if (SdkSettingsAsset::Instance().OptionD) text += kOptionPieceD;
  return text;
}

void SdkEventHubC::SendOptions() {
  const std::string text = OptionText();
  MainNativeCallsA::CallWithBoolText(SdkSettingsAsset::Instance().StartFlag);
  MainNativeCallsA::CallWithStringD(text);
}

void SdkEventHubC::Awake() {
  engine::DontDestroyOnLoad(GetGameObject());
  SdkEventHubE::Instance()->Prepare();
  // The settings are sent once here; a later change to them reaches the native side through
  // another SendOptions.
  SendOptions();
}

void SdkEventHubC::OnStartResult(std::optional<std::string> message) {
  engine::Debug::Log(std::string(kStartResultLogPrefix) + message.value_or(""));
  const std::optional<SdkStateResult> result = ReadMessage("SdkEventHubC.OnStartResult", [&] {
    return SdkStateResult(RequireText(message, "SdkEventHubC.OnStartResult"));
  });
  if (!result) return;
  // The state changes before StartResult is raised, so its listeners already find IsReady up to
  // date. An unreadable answer has returned above and leaves the state as it was.
  SetState(static_cast<int32_t>(result->Code != 0 ? SdkEnumC::Off : SdkEnumC::Ready));
  StartResult().Invoke(*result);
}

}  // namespace mobile
