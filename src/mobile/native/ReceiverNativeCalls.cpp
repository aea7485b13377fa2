#include "mobile/native/ReceiverNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile {
namespace {

constexpr std::string_view kUtilityClass = "tactics.mobile.Utility";
constexpr std::string_view kUtilityAltClass = "tactics.mobile.UtilityAlt";

}  // namespace

namespace MessageHubNativeCalls {

void Configure(NativeText keyA, NativeText keyB) {
  NativeBridge::CallStatic(kUtilityClass, "messageHubConfigure",
                           NativeArgumentsOf(Pack::Text(std::move(keyA)), Pack::Text(std::move(keyB))));
}
void RequestA1(NativeText text) {
  NativeBridge::CallStatic(kUtilityClass, "messageHubRequestA1",
                           NativeArgumentsOf(Pack::Text(std::move(text))));
}
void RequestA2(NativeText text) {
  NativeBridge::CallStatic(kUtilityClass, "messageHubRequestA2",
                           NativeArgumentsOf(Pack::Text(std::move(text))));
}
void SendPairs(NativeText name, NativeText pairs) {
  NativeBridge::CallStatic(kUtilityAltClass, "messageHubSendPairs",
                           NativeArgumentsOf(Pack::Text(std::move(name)), Pack::Text(std::move(pairs))));
}

}  // namespace MessageHubNativeCalls

namespace SocialNativeCalls {
namespace {
void Invoke(std::string_view method, const NativeArguments& arguments = NoNativeArguments()) {
  NativeBridge::CallStatic("tactics.mobile.Social", method, arguments);
}
}  // namespace

void RequestSocial() { Invoke("socialRequest"); }

}  // namespace SocialNativeCalls

namespace StateQueryNativeCalls {

void Request(int32_t value) {
  NativeBridge::CallStatic("tactics.mobile.AuxB", "auxBStateRequest", NativeArgumentsOf(Pack::Int(value)));
}

}  // namespace StateQueryNativeCalls

namespace PermissionNativeCalls {

void Request(NativeText joinedNames) {
  NativeBridge::CallStatic(kUtilityClass, "permissionRequest",
                           NativeArgumentsOf(Pack::Text(std::move(joinedNames))));
}

}  // namespace PermissionNativeCalls

namespace SmallHubNativeCalls {

void FlagRequest() { NativeBridge::CallStatic(kUtilityClass, "flagHubRequest", NoNativeArguments()); }
void QueryRequest() { NativeBridge::CallStatic(kUtilityClass, "queryHubRequest", NoNativeArguments()); }

}  // namespace SmallHubNativeCalls

namespace SdkNativeCalls {

void CallWithStringInt2(NativeText method, int32_t number) {
  NativeBridge::CallStatic(kUtilityClass, "CallWithStringInt2",
                           NativeArgumentsOf(Pack::Text(std::move(method)), Pack::IntText(number)));
}

}  // namespace SdkNativeCalls

}  // namespace mobile
