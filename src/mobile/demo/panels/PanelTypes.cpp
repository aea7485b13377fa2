#include "mobile/demo/panels/PanelTypes.h"

#include "base/Describe.h"
#include "mobile/demo/panels/MiscServicesTestPanel.h"
#include "mobile/demo/panels/PeerPositionDemo.h"
#include "mobile/demo/panels/PopupTestPanel.h"
#include "mobile/demo/panels/SceneMenu.h"
#include "mobile/demo/panels/ServiceB12TestPanel.h"
#include "mobile/demo/panels/ServiceB13TestPanel.h"
#include "mobile/demo/panels/TestPanelBase.h"

namespace mobile {

void RegisterPanelTypes() {
  base::RegisterTypes<TestPanelBase, SceneMenuPanel, SceneReturnButton>();
  base::RegisterTypes<PeerDemoController, PeerStartButton, PeerLeaveButton, PeerTouchPointer>();
  base::RegisterTypes<ServiceB12TestPanel, ServiceB13TestPanel, PrefsStoreTest>();
  base::RegisterTypes<PopupTestPanel, ServiceB6TestPanel>();
  base::RegisterTypes<MiscServicesTestPanel>();
}

}  // namespace mobile
