#include "mobile/native/SdkNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile::SdkNativeCalls {

void PairMatchReport(int32_t matched) {
  NativeBridge::CallStatic("tactics.mobile.Utility", "PairMatchReport",
                           NativeArgumentsOf(Pack::Int(matched)));
}

}  // namespace mobile::SdkNativeCalls
