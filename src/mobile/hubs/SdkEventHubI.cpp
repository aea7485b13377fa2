#include "mobile/hubs/SdkEventHubI.h"

#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/native/ReceiverNativeCalls.h"

namespace mobile {
namespace {

struct HubIStatics {
  base::Event<> changed;
};

}  // namespace

void SdkEventHubI::Describe(base::TypeBuilder<SdkEventHubI>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnMessage", &SdkEventHubI::OnMessage);
}

base::Event<>& SdkEventHubI::Changed() { return engine::WorldState<HubIStatics>().changed; }

void SdkEventHubI::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkEventHubI::Request() { SmallHubNativeCalls::FlagRequest(); }

void SdkEventHubI::OnMessage(std::optional<std::string> message) {
  if (message == kSetText) flag = true;
  Changed().Invoke();
}

void SdkQueryHub::Describe(base::TypeBuilder<SdkQueryHub>& type) { type.Base<util::SingletonBehaviour>(); }

void SdkQueryHub::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

std::optional<int32_t> SdkQueryHub::Request() {
  SmallHubNativeCalls::QueryRequest();
  return std::nullopt;
}

void SdkNativeValueCalls::Send(std::optional<std::string> method, int32_t value) {
  SdkNativeCalls::CallWithStringInt2(std::move(method), value);
}

void SdkNativeValueCalls::SendZero(std::optional<std::string> method) { Send(std::move(method), 0); }

}  // namespace mobile
