#include "ui/framework/FrameworkTypes.h"

#include "base/Describe.h"
#include "ui/framework/ClickListener.h"
#include "ui/framework/InputBlockerPanel.h"
#include "ui/framework/PopupQueue.h"
#include "ui/framework/TmpOutlineEffect.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/framework/ViewRegistry.h"

namespace game {

void RegisterFrameworkTypes() {
  RegisterTypes<UIPanelManager, UIPanel, UIPanelBase, InputBlockerPanel, PopupQueue>();
  RegisterTypes<ViewRegistry, ClickListener, BattlefieldPointerRelay, TmpOutlineEffect>();
}

}  // namespace game
