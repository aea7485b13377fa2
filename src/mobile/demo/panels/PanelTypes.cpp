#include "mobile/demo/panels/PanelTypes.h"

#include "base/Describe.h"
#include "mobile/demo/panels/FacadeTestPanel.h"
#include "mobile/demo/panels/SceneMenu.h"
#include "mobile/demo/panels/ScoreTableDemoPanel.h"
#include "mobile/demo/panels/SdkRows.h"
#include "mobile/demo/panels/ServicesDemoPanel.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/demo/panels/TestPanelBase.h"

namespace mobile {

void RegisterPanelTypes() {
  base::RegisterTypes<TestPanelBase, SceneMenuPanel, SceneReturnButton>();
  base::RegisterTypes<SdkFriendRow, SdkScoreRow, SignInDemoPanel, ScoreTableDemoPanel, FacadeTestPanel,
                      ServicesDemoPanel>();
}

}  // namespace mobile
