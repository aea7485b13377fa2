/*
 * Passes the framework's panels, widgets and helper types to `RegisterTypes` from a single
 * function. It holds no state and no other logic, so the template arguments are the full account
 * of what it registers.
 */
#include "ui/framework/FrameworkTypes.h"

#include "base/Describe.h"
#include "ui/framework/InputBlockerPanel.h"
#include "ui/framework/ItemCell.h"
#include "ui/framework/ItemList.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PopupQueue.h"
#include "ui/framework/TmpOutlineEffect.h"
#include "ui/framework/parts/AreaCellEditors.h"
#include "ui/framework/parts/DeveloperHelpers.h"
#include "ui/framework/parts/HoleMaskGraphic.h"
#include "ui/framework/parts/LineLetterSpacing.h"
#include "ui/framework/parts/PagedSelector.h"
#include "ui/framework/parts/PanelHandles.h"
#include "ui/framework/parts/RandomSamplingDiagnostics.h"
#include "ui/framework/parts/RenderOrderKeeper.h"
#include "ui/framework/parts/ScrollingText.h"
#include "ui/framework/parts/SmallBehaviours.h"
#include "ui/framework/parts/SnapList.h"
#include "ui/framework/parts/TextBlockView.h"
#include "ui/framework/parts/WorldAnchoredWidget.h"

namespace game {

// The lists are kept by hand. A new framework type has to be added to one of them, with its header
// among the includes above, because nothing here finds types by itself. Each type stands in one
// list only.
void RegisterFrameworkTypes() {
  RegisterTypes<UIPanelManager, UIPanel, UIPanelBase, InputBlockerPanel, PopupQueue>();
  RegisterTypes<AreaCellPicker, AreaGridEditor, TextBlockView>();
  RegisterTypes<ViewRegistry, ClickListener, BattlefieldPointerRelay, TmpOutlineEffect, ItemCell, ItemList>();
  RegisterTypes<PagedSelector, SnapList, ScrollingText, PanelDragHandle, PanelResizeHandle, HoleMaskGraphic,
                LineLetterSpacing, RenderOrderKeeper, WorldAnchoredWidget>();
  RegisterTypes<UiRootHeightOffset, StepRotator, VideoClickNotifier>();
  RegisterTypes<DebugLogConsole, StringListAsset, MessageReceiverStub, ServiceWaitBehaviour,
                RandomSamplingDiagnostics>();
}

}  // namespace game
