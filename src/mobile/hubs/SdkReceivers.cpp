#include "mobile/hubs/SdkReceivers.h"

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/native/SdkNativeCalls.h"

namespace mobile {
namespace {

void LogPrefixed(std::string_view prefix, const std::optional<std::string>& message) {
  engine::Debug::Log(std::string(prefix) + message.value_or(""));
}

}  // namespace

void SdkLogger::Describe(base::TypeBuilder<SdkLogger>& type) {
  type.Base<engine::Behaviour>()
      .Method("LogFixed1", &SdkLogger::LogFixed1)
      .Method("Ignore", &SdkLogger::Ignore)
      .Method("LogPrefixed1", &SdkLogger::LogPrefixed1)
      .Method("LogPrefixed2", &SdkLogger::LogPrefixed2)
      .Method("LogPrefixed3", &SdkLogger::LogPrefixed3)
      .Method("LogPrefixed4", &SdkLogger::LogPrefixed4)
      .Method("LogPrefixed5", &SdkLogger::LogPrefixed5)
      .Method("LogPrefixed6", &SdkLogger::LogPrefixed6)
      .Method("LogFixed2", &SdkLogger::LogFixed2)
      .Method("LogPrefixed7", &SdkLogger::LogPrefixed7)
      .Method("LogPrefixed8", &SdkLogger::LogPrefixed8)
      .Method("LogPlain", &SdkLogger::LogPlain);
}

void SdkLogger::LogFixed1(std::optional<std::string>) { engine::Debug::Log(kFixed1); }
void SdkLogger::Ignore(std::optional<std::string>) {}
void SdkLogger::LogPrefixed1(std::optional<std::string> message) { LogPrefixed(kPrefix1, message); }
void SdkLogger::LogPrefixed2(std::optional<std::string> message) { LogPrefixed(kPrefix2, message); }
void SdkLogger::LogPrefixed3(std::optional<std::string> message) { LogPrefixed(kPrefix3, message); }
void SdkLogger::LogPrefixed4(std::optional<std::string> message) { LogPrefixed(kPrefix4, message); }
void SdkLogger::LogPrefixed5(std::optional<std::string> message) { LogPrefixed(kPrefix5, message); }
void SdkLogger::LogPrefixed6(std::optional<std::string> message) { LogPrefixed(kPrefix6, message); }
void SdkLogger::LogFixed2(std::optional<std::string>) { engine::Debug::Log(kFixed2); }
void SdkLogger::LogPrefixed7(std::optional<std::string> message) { LogPrefixed(kPrefix7, message); }
void SdkLogger::LogPrefixed8(std::optional<std::string> message) { LogPrefixed(kPrefix8, message); }
void SdkLogger::LogPlain(std::optional<std::string> message) { engine::Debug::Log(message.value_or("")); }

void SdkTextMessageReceiver::Describe(base::TypeBuilder<SdkTextMessageReceiver>& type) {
  type.Base<engine::Behaviour>().Method("OnMessage", &SdkTextMessageReceiver::OnMessage);
}

base::Event<const std::optional<std::string>&>& SdkTextMessageReceiver::MessageReceived() {
  return engine::WorldState<base::Event<const std::optional<std::string>&>>();
}

void SdkTextMessageReceiver::OnMessage(std::optional<std::string> text) { MessageReceived().Invoke(text); }

void SdkTextMessageReceiver::CallNative() { SdkNativeCalls::ReceiverCall(); }

void SdkHubCWatcher::Describe(base::TypeBuilder<SdkHubCWatcher>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnSignalA", &SdkHubCWatcher::OnSignalA)
      .Method("OnSignalB", &SdkHubCWatcher::OnSignalB);
}

void SdkHubCWatcher::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkHubCWatcher::OnSignalA(bool) {
  if (!SdkEventHubC::IsReadyStatic()) return;
  SdkNativeCalls::HubCNotify();
  SdkEventHubC::Instance()->RequestIfNotState1();
}

void SdkHubCWatcher::OnSignalB(bool signal) { OnSignalA(signal); }

}  // namespace mobile
