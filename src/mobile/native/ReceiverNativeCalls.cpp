/*
 * Turns each typed request into one native call: a native class constant is invoked with a method
 * name and, where there are any, the packed arguments. Nothing is returned or kept here.
 */
#include "mobile/native/ReceiverNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile {
namespace MessageHubNativeCalls {

void Configure(NativeText keyA, NativeText keyB) {
  kUtilityClass("messageHubConfigure", TextArgumentsOf(std::move(keyA), std::move(keyB)));
}
void RequestA1(NativeText text) { kUtilityClass("messageHubRequestA1", TextArgumentsOf(std::move(text))); }
void RequestA2(NativeText text) { kUtilityClass("messageHubRequestA2", TextArgumentsOf(std::move(text))); }
void SendPairs(NativeText name, NativeText pairs) {
  kUtilityAltClass("messageHubSendPairs", TextArgumentsOf(std::move(name), std::move(pairs)));
}

}  // namespace MessageHubNativeCalls

namespace SocialNativeCalls {
namespace {
// The other namespaces use ready-made class constants; this one builds its own from the class
// name.
constexpr NativeClass Invoke{"tactics.mobile.Social"};
}  // namespace

void RequestSocial() { Invoke("socialRequest"); }

}  // namespace SocialNativeCalls

namespace StateQueryNativeCalls {

// The value goes as an integer argument, not as text like the number in CallWithStringInt2.
void Request(int32_t value) { kAuxBClass("auxBStateRequest", NativeArgumentsOf(Pack::Int(value))); }

}  // namespace StateQueryNativeCalls

namespace PermissionNativeCalls {

void Request(NativeText joinedNames) {
  kUtilityClass("permissionRequest", TextArgumentsOf(std::move(joinedNames)));
}

}  // namespace PermissionNativeCalls

namespace SmallHubNativeCalls {

void FlagRequest() { kUtilityClass("flagHubRequest"); }
void QueryRequest() { kUtilityClass("queryHubRequest"); }

}  // namespace SmallHubNativeCalls

namespace SdkNativeCalls {

// `method` is not the native method invoked here: that is CallWithStringInt2, which receives
// `method` as its first argument.
void CallWithStringInt2(NativeText method, int32_t number) {
  kUtilityClass("CallWithStringInt2",
                NativeArgumentsOf(Pack::Text(std::move(method)), Pack::IntText(number)));
}

}  // namespace SdkNativeCalls

}  // namespace mobile
