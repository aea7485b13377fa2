/*
 * Hands the six panel types of the gear and profile screens to RegisterTypes in one call; a panel
 * belongs to this group by being named in the list.
 */
#include "ui/screens/gear/GearScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/gear/EquipmentGradePanel.h"
#include "ui/screens/gear/EquipmentLevelPanel.h"
#include "ui/screens/gear/EquipmentPanel.h"
#include "ui/screens/gear/LevelUpResultPanel.h"
#include "ui/screens/gear/PlayerProfilePanel.h"
#include "ui/screens/gear/SoundSamplePanel.h"

namespace game {

void RegisterGearScreenTypes() {
  RegisterTypes<EquipmentPanel, EquipmentLevelPanel, EquipmentGradePanel, LevelUpResultPanel,
                PlayerProfilePanel, SoundSamplePanel>();
}

}  // namespace game
