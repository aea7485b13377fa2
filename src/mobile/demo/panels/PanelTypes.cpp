/*
 * Hands the demo panels, with the rows, buttons and helper components that go with them, to the
 * type registry through one free function. The work is a run of `RegisterTypes` calls in small
 * groups, and no state is kept here. A listed class such as `PopupTestPanel` supplies a static
 * `Describe` that names its base class and any fields to expose. A new panel needs both an include
 * above and an entry in one of the groups.
 */
#include "mobile/demo/panels/PanelTypes.h"

#include "base/Describe.h"
#include "mobile/demo/panels/AdClientDemoPanel.h"
#include "mobile/demo/panels/BannerRequestDemoPanel.h"
#include "mobile/demo/panels/FacadeTestPanel.h"
#include "mobile/demo/panels/HubTestPanelA.h"
#include "mobile/demo/panels/HubTestPanelB.h"
#include "mobile/demo/panels/HubTestPanelC.h"
#include "mobile/demo/panels/ImageCacheTestPanel.h"
#include "mobile/demo/panels/LinkButtonsDemoPanel.h"
#include "mobile/demo/panels/MessageDemoPanel.h"
#include "mobile/demo/panels/MiscServicesTestPanel.h"
#include "mobile/demo/panels/NativeDialogDemoPanel.h"
#include "mobile/demo/panels/NativeUtilityDemoPanel.h"
#include "mobile/demo/panels/PeerPositionDemo.h"
#include "mobile/demo/panels/PopupTestPanel.h"
#include "mobile/demo/panels/RequestRows.h"
#include "mobile/demo/panels/SceneMenu.h"
#include "mobile/demo/panels/ScoreTableDemoPanel.h"
#include "mobile/demo/panels/SdkRows.h"
#include "mobile/demo/panels/ServiceA4TestPanel.h"
#include "mobile/demo/panels/ServiceB12TestPanel.h"
#include "mobile/demo/panels/ServiceB13TestPanel.h"
#include "mobile/demo/panels/ServiceB1TestPanel.h"
#include "mobile/demo/panels/ServiceB4TestPanel.h"
#include "mobile/demo/panels/ServiceB5TestPanel.h"
#include "mobile/demo/panels/ServiceB9TestPanel.h"
#include "mobile/demo/panels/ServicesDemoPanel.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/demo/panels/WrapperAListPanels.h"
#include "mobile/demo/panels/WrapperATestPanel.h"

namespace mobile {

void RegisterPanelTypes() {
  // `TestPanelBase` leads the list; `PopupTestPanel` and `ServiceB6TestPanel` name it as their
  // base in `Describe`.
  base::RegisterTypes<TestPanelBase, SceneMenuPanel, SceneReturnButton>();
  base::RegisterTypes<WrapperATestPanel>();
  base::RegisterTypes<WrapperAKeyListPanel, WrapperATablePanel>();
  base::RegisterTypes<ServiceB1TestPanel>();
  base::RegisterTypes<ServiceB5TestPanel>();
  base::RegisterTypes<ServiceA4TestPanel, ServiceB4TestPanel>();
  base::RegisterTypes<ServiceB9TestPanel, PendingResultWatcher>();
  base::RegisterTypes<SdkFriendRow, SdkScoreRow, SignInDemoPanel, ScoreTableDemoPanel, FacadeTestPanel,
                      ServicesDemoPanel>();
  base::RegisterTypes<NativeDialogDemoPanel, LinkButtonsDemoPanel, ImageCacheTestPanel, HubTestPanelC>();
  base::RegisterTypes<BannerRequestDemoPanel, AdClientDemoPanel, MessageDemoPanel>();
  base::RegisterTypes<HubTestPanelA, HubTestPanelB, SdkRequestRow, SdkTextRow, NativeUtilityDemoPanel>();
  // `PeerRoomButton` is abstract and is never created itself, yet it has an entry here: the start
  // and leave buttons name it as their base in `Describe`.
  base::RegisterTypes<PeerDemoController, PeerRoomButton, PeerStartButton, PeerLeaveButton,
                      PeerTouchPointer>();
  base::RegisterTypes<ServiceB12TestPanel, ServiceB13TestPanel, PrefsStoreTest>();
  // `ServiceB6TestPanel` has no include of its own, as `PopupTestPanel.h` declares it too.
  base::RegisterTypes<PopupTestPanel, ServiceB6TestPanel>();
  base::RegisterTypes<MiscServicesTestPanel>();
}

}  // namespace mobile
