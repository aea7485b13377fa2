#include "mobile/native/SdkNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile::SdkNativeCalls {

void PairMatchReport(int32_t matched) {
  NativeBridge::CallStatic("tactics.mobile.Utility", "PairMatchReport",
                           NativeArgumentsOf(Pack::Int(matched)));
}

void ReceiverCall() { NativeBridge::CallStatic("tactics.mobile.Utility", "ReceiverCall", {}); }

void HubCNotify() { NativeBridge::CallStatic("tactics.mobile.Utility", "HubCNotify", {}); }

}  // namespace mobile::SdkNativeCalls
