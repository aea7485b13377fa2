#include "ui/screens/system/SystemScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/system/ItemTipPanel.h"
#include "ui/screens/system/LoadingOverlayPanel.h"
#include "ui/screens/system/MainPanel.h"
#include "ui/screens/system/MessageBoxPanel.h"
#include "ui/screens/system/SmallPopups.h"
#include "ui/screens/system/TipBoxes.h"
#include "ui/screens/system/ToastPanel.h"

namespace game {

void RegisterSystemScreenTypes() {
  RegisterTypes<ItemTipPanel, LoadingOverlayPanel, MainPanel, MessageBoxPanel, ValuePairPopup,
                SupportPromptPanel, SkillTipBox, EquipmentTipBox, ToastPanel>();
}

}  // namespace game
