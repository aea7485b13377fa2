#include "mobile/demo/panels/PanelTypes.h"

#include "base/Describe.h"
#include "mobile/demo/panels/FacadeTestPanel.h"
#include "mobile/demo/panels/SceneMenu.h"
#include "mobile/demo/panels/ScoreTableDemoPanel.h"
#include "mobile/demo/panels/SdkRows.h"
#include "mobile/demo/panels/ServiceA4TestPanel.h"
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
  base::RegisterTypes<TestPanelBase, SceneMenuPanel, SceneReturnButton>();
  base::RegisterTypes<WrapperATestPanel>();
  base::RegisterTypes<WrapperAKeyListPanel, WrapperATablePanel>();
  base::RegisterTypes<ServiceB1TestPanel>();
  base::RegisterTypes<ServiceB5TestPanel>();
  base::RegisterTypes<ServiceA4TestPanel, ServiceB4TestPanel>();
  base::RegisterTypes<ServiceB9TestPanel, PendingResultWatcher>();
  base::RegisterTypes<SdkFriendRow, SdkScoreRow, SignInDemoPanel, ScoreTableDemoPanel, FacadeTestPanel,
                      ServicesDemoPanel>();
}

}  // namespace mobile
