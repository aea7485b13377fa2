#include "mobile/demo/panels/PanelTypes.h"

#include "base/Describe.h"
#include "mobile/demo/panels/SceneMenu.h"
#include "mobile/demo/panels/TestPanelBase.h"

namespace mobile {

void RegisterPanelTypes() { base::RegisterTypes<TestPanelBase, SceneMenuPanel, SceneReturnButton>(); }

}  // namespace mobile
