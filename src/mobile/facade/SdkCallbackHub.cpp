/*
 * Relays the events of the social session and of the facade to a native class, as numbered steps
 * that mostly carry their source. Small handler functions turn each event into a Report call, and
 * each Report call passes IsEnabled, which also tries Initialize, so the subscriptions are made on
 * first use. The initialised flag and the three signals share one HubState in the world state.
 * Signals travel the other way: the Raise methods are registered by name and invoke the events
 * that other code subscribes to.
 */
#include "mobile/facade/SdkCallbackHub.h"

#include "engine/application/Debug.h"
#include "engine/scene/WorldState.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/native/NativeArgument.h"
#include "mobile/native/NativeBridge.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/services/social/SocialRecords.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

constexpr NativeClass kReportClass{"tactics.mobile.FlowReports"};
constexpr std::string_view kSignalALog = "Flow report signal A";
constexpr std::string_view kPostLog = "A post ended";
constexpr std::string_view kPostDoneLog = "The post went through";
constexpr std::string_view kPostFailedLog = "The post failed";

// `initialised` turns true only after both the session and the facade are subscribed; until then
// Initialize starts again on each call.
struct HubState {
  bool initialised = false;
  base::Event<> signalA, signalB, signalC;
};

HubState& State() { return engine::WorldState<HubState>(); }

constexpr int32_t kFacade = SdkCallbackHub::kFacadeSource;
constexpr int32_t kSession = SdkCallbackHub::kSessionSource;

void OnSessionLoginStarted() { SdkCallbackHub::ReportStepB(1, kSession); }

// Logging out gives a single event, so both steps are sent from it, 1 before 2.
void OnSessionLoggedOut() {
  SdkCallbackHub::ReportStepC(1, kSession);
  SdkCallbackHub::ReportStepC(2, kSession);
}

// A good login sends no step yet. It asks the session for the user's details, and the report
// follows from OnSessionDetails. Step 3 therefore means that the login itself failed, and step 4
// that the details did.
void OnSessionLoginFinished(const WebResultRecord& result) {
  if (!result.IsOk()) {
    SdkCallbackHub::ReportStepB(3, kSession);
    return;
  }
  if (const base::Ref<SdkSocialSession> session = SdkSocialSession::Instance()) session->RequestDetails();
}

void OnSessionDetails(const WebResultRecord& result) {
  if (!result.IsOk()) {
    SdkCallbackHub::ReportStepB(4, kSession);
    return;
  }
  // The session is looked up again and may be gone, or may hold no details; in both cases an empty
  // value is still reported, so the native side hears that the flow ended.
  const base::Ref<SdkSocialSession> session = SdkSocialSession::Instance();
  const base::Shared<SocialUserRecord> details = session ? session->Details() : nullptr;
  // ReportValue has no source argument. The session sends its value under number 2 and the facade
  // under number 1.
  SdkCallbackHub::ReportValue(2, details ? base::Value(details->text3) : base::Value());
}

void OnSessionPostStarted() { SdkCallbackHub::ReportStepD(1, kSession); }

void OnSessionPostFinished(const WebResultRecord& result) {
  // A failed post is step 4 here but step 3 from the facade, so a step has to be read together
  // with its source.
  SdkCallbackHub::ReportStepD(result.IsOk() ? 2 : 4, kSession);
}

void OnFacadeLogInStarted() { SdkCallbackHub::ReportStepB(1, kFacade); }

void OnFacadeLogOutStarted() {
  SdkCallbackHub::ReportStepC(1, kFacade);
  SdkCallbackHub::ReportStepC(2, kFacade);
}

// A failed login is step 4. A good one sends no step B but the facade's extra text, as value 1.
void OnFacadeLogInCompleted(const SdkLoginResult& result) {
  if (!result.Succeeded) {
    SdkCallbackHub::ReportStepB(4, kFacade);
    return;
  }
  SdkCallbackHub::ReportValue(1, base::Value(SdkFacade::Instance()->GetExtraText()));
}

void OnFacadePostStarted() { SdkCallbackHub::ReportStepD(1, kFacade); }

void OnFacadePostCompleted(const SdkFormResult& result) {
  engine::Debug::Log(kPostLog);
  if (result.Succeeded) {
    engine::Debug::Log(kPostDoneLog);
    SdkCallbackHub::ReportStepD(2, kFacade);
  } else {
    engine::Debug::Log(kPostFailedLog);
    SdkCallbackHub::ReportStepD(3, kFacade);
  }
}

void OnFacadeProfilesAReceived(const SdkReply& reply) {
  SdkCallbackHub::ReportStepA(reply.Succeeded ? 2 : 4, kFacade);
}

void OnFacadeProfilesARequested() { SdkCallbackHub::ReportStepA(1, kFacade); }

/// Each row asks for the session anew, as the session may have been made again meanwhile.
bool SubscribeToSession() {
  const auto session = [] { return SdkSocialSession::Instance(); };
  // Nothing has been subscribed at this point, so the caller can try again later without doubling
  // a handler.
  if (!session()) return false;
  session()->LoginStarted += &OnSessionLoginStarted;
  session()->LoggedOut += &OnSessionLoggedOut;
  session()->LoginFinished() += &OnSessionLoginFinished;
  session()->DetailsReceived += &OnSessionDetails;
  session()->PostStarted += &OnSessionPostStarted;
  session()->PostFinished() += &OnSessionPostFinished;
  return true;
}

// The facade's events are static and need no instance, so unlike the session's part this one
// cannot fail.
void SubscribeToFacade() {
  SdkFacade::LogInStarted() += &OnFacadeLogInStarted;
  SdkFacade::LogOutStarted() += &OnFacadeLogOutStarted;
  SdkFacade::LogInCompleted() += &OnFacadeLogInCompleted;
  SdkFacade::PostStarted() += &OnFacadePostStarted;
  SdkFacade::PostCompleted() += &OnFacadePostCompleted;
  SdkFacade::ProfilesAReceived() += &OnFacadeProfilesAReceived;
  SdkFacade::ProfilesARequested() += &OnFacadeProfilesARequested;
}

}  // namespace

// These functions only pack and send; whether reporting is enabled is checked in SdkCallbackHub.
// The method names and the order of the packed arguments have to match the native class.
void SdkCallbackHubNative::Init(std::optional<std::string> a, std::optional<std::string> b) {
  kReportClass("init", TextArgumentsOf(std::move(a), std::move(b)));
}
void SdkCallbackHubNative::ReportStepA(int32_t step, int32_t source) {
  kReportClass("reportStepA", NativeArgumentsOf(Pack::Int(step), Pack::Int(source)));
}
void SdkCallbackHubNative::ReportStepB(int32_t step, int32_t source) {
  kReportClass("reportStepB", NativeArgumentsOf(Pack::Int(step), Pack::Int(source)));
}
void SdkCallbackHubNative::ReportStepC(int32_t step, int32_t source) {
  kReportClass("reportStepC", NativeArgumentsOf(Pack::Int(step), Pack::Int(source)));
}
void SdkCallbackHubNative::ReportStepD(int32_t step, int32_t source) {
  kReportClass("reportStepD", NativeArgumentsOf(Pack::Int(step), Pack::Int(source)));
}
void SdkCallbackHubNative::ReportValue(int32_t step, const base::Value& value) {
  kReportClass("reportValue", NativeArgumentsOf(Pack::Int(step), Pack::Any(value)));
}
void SdkCallbackHubNative::ReportFlag(bool flag) {
  kReportClass("reportFlag", NativeArgumentsOf(Pack::Bool(flag)));
}

// The strings are the names under which the native side's messages find the methods, so a rename
// must be made on both sides.
void SdkCallbackHub::Describe(base::TypeBuilder<SdkCallbackHub>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("RaiseSignalA", &SdkCallbackHub::RaiseSignalA)
      .Method("RaiseSignalB", &SdkCallbackHub::RaiseSignalB)
      .Method("RaiseSignalC", &SdkCallbackHub::RaiseSignalC);
}

// More than a query: it starts the subscription when the setting is on. The answer is the setting
// alone, so it can be true while IsInitialized is still false.
bool SdkCallbackHub::IsEnabled() {
  if (SdkSettingsAsset::Instance().CallbackHubEnabled) Initialize();
  return SdkSettingsAsset::Instance().CallbackHubEnabled;
}

bool SdkCallbackHub::IsInitialized() { return State().initialised; }

void SdkCallbackHub::Initialize() {
  if (State().initialised) return;
  const SdkSettingsAsset& settings = SdkSettingsAsset::Instance();
  if (!settings.CallbackHubEnabled) return;
  // Without a hub object the attempt ends with the flag unset, and the next report tries again.
  if (!Instance()) return;
  SdkCallbackHubNative::Init(settings.CallbackHubTextA, settings.CallbackHubTextB);
  // The session comes first because it is the step that can fail. Were the facade subscribed
  // before it, each retry would add the facade's handlers once more and every step would be
  // reported several times.
  if (!SubscribeToSession()) return;
  SubscribeToFacade();
  State().initialised = true;
}

void SdkCallbackHub::ReportStepA(int32_t step, int32_t source) {
  if (IsEnabled()) SdkCallbackHubNative::ReportStepA(step, source);
}
void SdkCallbackHub::ReportStepB(int32_t step, int32_t source) {
  if (IsEnabled()) SdkCallbackHubNative::ReportStepB(step, source);
}
void SdkCallbackHub::ReportStepC(int32_t step, int32_t source) {
  if (IsEnabled()) SdkCallbackHubNative::ReportStepC(step, source);
}
void SdkCallbackHub::ReportStepD(int32_t step, int32_t source) {
  if (IsEnabled()) SdkCallbackHubNative::ReportStepD(step, source);
}
void SdkCallbackHub::ReportValue(int32_t step, const base::Value& value) {
  if (IsEnabled()) SdkCallbackHubNative::ReportValue(step, value);
}
void SdkCallbackHub::ReportFlag(bool flag) {
  if (IsEnabled()) SdkCallbackHubNative::ReportFlag(flag);
}

// Subscribers and the Raise methods get a reference to the same event, so a handler added here is
// reached by the next raise.
base::Event<>& SdkCallbackHub::SignalA() { return State().signalA; }
base::Event<>& SdkCallbackHub::SignalB() { return State().signalB; }
base::Event<>& SdkCallbackHub::SignalC() { return State().signalC; }

void SdkCallbackHub::RaiseSignalA() {
  engine::Debug::Log(kSignalALog);
  SignalA().Invoke();
}
void SdkCallbackHub::RaiseSignalB() { SignalB().Invoke(); }
void SdkCallbackHub::RaiseSignalC() { SignalC().Invoke(); }

}  // namespace mobile
