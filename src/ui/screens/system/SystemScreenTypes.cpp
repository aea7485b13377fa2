#include "ui/screens/system/SystemScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/system/CounterRefillPanel.h"
#include "ui/screens/system/ItemSourceBox.h"
#include "ui/screens/system/ItemTipPanel.h"
#include "ui/screens/system/LoadingOverlayPanel.h"
#include "ui/screens/system/MainPanel.h"
#include "ui/screens/system/MessageBoxPanel.h"
#include "ui/screens/system/RewardPopupPanel.h"
#include "ui/screens/system/SmallPopups.h"
#include "ui/screens/system/TipBoxes.h"
#include "ui/screens/system/ToastPanel.h"

namespace game {

void RegisterSystemScreenTypes() {
  RegisterTypes<CounterRefillPanel, ItemSourceBox, ItemTipPanel, LoadingOverlayPanel, MainPanel,
                MessageBoxPanel, RewardPopupPanel, ValuePairPopup, SupportPromptPanel, SkillTipBox,
                EquipmentTipBox, ToastPanel>();
}

}  // namespace game
