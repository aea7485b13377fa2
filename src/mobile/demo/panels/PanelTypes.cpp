#include "mobile/demo/panels/PanelTypes.h"

#include "base/Describe.h"
#include "mobile/demo/panels/AdClientDemoPanel.h"
#include "mobile/demo/panels/BannerRequestDemoPanel.h"
#include "mobile/demo/panels/HubTestPanelA.h"
#include "mobile/demo/panels/HubTestPanelB.h"
#include "mobile/demo/panels/HubTestPanelC.h"
#include "mobile/demo/panels/ImageCacheTestPanel.h"
#include "mobile/demo/panels/LinkButtonsDemoPanel.h"
#include "mobile/demo/panels/MessageDemoPanel.h"
#include "mobile/demo/panels/NativeDialogDemoPanel.h"
#include "mobile/demo/panels/NativeUtilityDemoPanel.h"
#include "mobile/demo/panels/RequestRows.h"
#include "mobile/demo/panels/SceneMenu.h"
#include "mobile/demo/panels/TestPanelBase.h"

namespace mobile {

void RegisterPanelTypes() {
  base::RegisterTypes<TestPanelBase, SceneMenuPanel, SceneReturnButton>();
  base::RegisterTypes<NativeDialogDemoPanel, LinkButtonsDemoPanel, ImageCacheTestPanel, HubTestPanelC>();
  base::RegisterTypes<BannerRequestDemoPanel, AdClientDemoPanel, MessageDemoPanel>();
  base::RegisterTypes<HubTestPanelA, HubTestPanelB, SdkRequestRow, SdkTextRow, NativeUtilityDemoPanel>();
}

}  // namespace mobile
