#include "mobile/native/ReceiverNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile {
namespace MessageHubNativeCalls {

void Configure(NativeText keyA, NativeText keyB) {
  kUtilityClass("messageHubConfigure",
                NativeArgumentsOf(Pack::Text(std::move(keyA)), Pack::Text(std::move(keyB))));
}
void RequestA1(NativeText text) {
  kUtilityClass("messageHubRequestA1", NativeArgumentsOf(Pack::Text(std::move(text))));
}
void RequestA2(NativeText text) {
  kUtilityClass("messageHubRequestA2", NativeArgumentsOf(Pack::Text(std::move(text))));
}
void SendPairs(NativeText name, NativeText pairs) {
  kUtilityAltClass("messageHubSendPairs",
                   NativeArgumentsOf(Pack::Text(std::move(name)), Pack::Text(std::move(pairs))));
}

}  // namespace MessageHubNativeCalls

namespace SocialNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.Social"};
}  // namespace

void RequestSocial() { Invoke("socialRequest"); }

}  // namespace SocialNativeCalls

namespace StateQueryNativeCalls {

void Request(int32_t value) { kAuxBClass("auxBStateRequest", NativeArgumentsOf(Pack::Int(value))); }

}  // namespace StateQueryNativeCalls

namespace PermissionNativeCalls {

void Request(NativeText joinedNames) {
  kUtilityClass("permissionRequest", NativeArgumentsOf(Pack::Text(std::move(joinedNames))));
}

}  // namespace PermissionNativeCalls

namespace SmallHubNativeCalls {

void FlagRequest() { kUtilityClass("flagHubRequest"); }
void QueryRequest() { kUtilityClass("queryHubRequest"); }

}  // namespace SmallHubNativeCalls

namespace SdkNativeCalls {

void CallWithStringInt2(NativeText method, int32_t number) {
  kUtilityClass("CallWithStringInt2",
                NativeArgumentsOf(Pack::Text(std::move(method)), Pack::IntText(number)));
}

}  // namespace SdkNativeCalls

}  // namespace mobile
