/*
 * Registers the component types of the services, among them the platform's and the SDK's, in a
 * single call. A new component of this kind needs its header included here and its name in one of
 * the lists, as the templates work on the types themselves.
 */
#include "services/ServiceTypes.h"

#include "base/Describe.h"
#include "services/AudioManager.h"
#include "services/BackKeyHandler.h"
#include "services/EventDispatcherProbe.h"
#include "services/PlatformSingletonA.h"
#include "services/SelectionGroup.h"
#include "services/android/ExitConfirmDialog.h"
#include "services/sdk/NativeSdkEventHub.h"
#include "services/sdk/NativeSdkReceiver.h"
#include "services/sdk/SdkCallbackHandler.h"
#include "services/sdk/SdkManager.h"
#include "services/sdk/SdkResultBoard.h"

namespace game {

void RegisterServiceTypes() {
  RegisterTypes<AudioManager, BackKeyHandler, PlatformSingletonA, SelectionGroup, SelectionMember,
                ExitConfirmDialog, NativeSdkReceiver, SdkResultBoard>();
  RegisterTypes<EventDispatcherProbe>();
  RegisterTypes<NativeSdkEventHub, SdkCallbackReceiver, SdkGameReceiver, SdkCallbackHandler, SdkManager>();
}

}  // namespace game
