/*
 * Hands the roster's behaviours, tabs and panels to RegisterTypes in a single call, so that one
 * function covers this whole group of screens.
 */
#include "ui/screens/roster/RosterTypes.h"

#include "base/Describe.h"
#include "ui/screens/roster/OutfitPanel.h"
#include "ui/screens/roster/OutfitTabs.h"
#include "ui/screens/roster/ProfilePanels.h"
#include "ui/screens/roster/ShowcaseTabs.h"
#include "ui/screens/roster/UnitCollectionPanel.h"
#include "ui/screens/roster/UnitEquipmentTab.h"
#include "ui/screens/roster/UnitInfoTab.h"
#include "ui/screens/roster/UnitShowcasePanel.h"
#include "ui/screens/roster/UnitSideList.h"
#include "ui/screens/roster/UnitSkillTab.h"

namespace game {

void RegisterRosterTypes() {
  // Both concrete wardrobe tabs are listed, but not OutfitTab, the abstract template they derive
  // from.
  RegisterTypes<UnitRecordBehaviour, UnitSideList, UnitInfoTab, UnitProfileTab, UnitAttributeTab,
                UnitSkillTab, UnitEquipmentTab, UnitOutfitTab, ShowcaseOutfitTab, ShowcaseAttributeTab,
                ShowcaseSkillTab, UnitCollectionPanel, UnitShowcasePanel, OutfitPanel, UnitProfilePanel,
                CharacterProfilePanel>();
}

}  // namespace game
