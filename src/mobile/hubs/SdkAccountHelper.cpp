/*
 * Makes the native leave call first and the hub's sign-out request second; when the hub is not
 * ready neither happens, and without a hub instance only the native call does.
 */
#include "mobile/hubs/SdkAccountHelper.h"

#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/native/NativeBridge.h"

namespace mobile {

void SdkAccountHelper::Describe(base::TypeBuilder<SdkAccountHelper>& type) {
  type.Base<util::SingletonBehaviour>().Method("NativeThenSignOut", &SdkAccountHelper::NativeThenSignOut);
}

void SdkAccountHelper::NativeThenSignOut() {
  if (!SdkEventHubC::IsReadyStatic()) return;
  kUtilityClass("AccountLeave");
  if (const auto hub = SdkEventHubC::Instance()) hub->RequestIfNotState1();
}

}  // namespace mobile
