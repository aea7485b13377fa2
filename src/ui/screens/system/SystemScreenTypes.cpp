/*
 * Hands the system screens, and widgets used with them such as `SkillTipBox`, to `RegisterTypes`
 * as template arguments. Types such as `QuitPanel` bring a static `Describe` that names their base
 * class.
 */
#include "ui/screens/system/SystemScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/system/CounterRefillPanel.h"
#include "ui/screens/system/CutscenePreviewPanel.h"
#include "ui/screens/system/ItemSourceBox.h"
#include "ui/screens/system/ItemTipPanel.h"
#include "ui/screens/system/LinkPromptPanel.h"
#include "ui/screens/system/LoadingOverlayPanel.h"
#include "ui/screens/system/MainPanel.h"
#include "ui/screens/system/MessageBoxPanel.h"
#include "ui/screens/system/NameEntryPanel.h"
#include "ui/screens/system/NoticeFeedPanel.h"
#include "ui/screens/system/OptionSelectPanels.h"
#include "ui/screens/system/QuitPanel.h"
#include "ui/screens/system/RewardPopupPanel.h"
#include "ui/screens/system/SmallPopups.h"
#include "ui/screens/system/TipBoxes.h"
#include "ui/screens/system/ToastPanel.h"
#include "ui/screens/system/TypedDialogs.h"
#include "ui/screens/system/WebNoticePanel.h"

namespace game {

void RegisterSystemScreenTypes() {
  // Nothing here finds types by itself: a new one needs its header included above and its name in
  // one of the two lists. No type stands in both, and a list may mix panels with plain widgets, as
  // this one does with `ToastPanel` and `SkillTipBox`.
  RegisterTypes<CounterRefillPanel, ItemSourceBox, ItemTipPanel, LoadingOverlayPanel, MainPanel,
                MessageBoxPanel, RewardPopupPanel, ValuePairPopup, SupportPromptPanel, SkillTipBox,
                EquipmentTipBox, ToastPanel>();
  RegisterTypes<LinkPromptPanel, QuitPanel, NameEntryPanel, TypedConfirmDialog, TextInputDialog,
                StubMenuPanel, OptionSelectPanel, KeyedOptionSelectPanel, WebNoticePanel, NoticeFeedPanel,
                NoticeEntry, CutscenePreviewPanel>();
}

}  // namespace game
