/*
 * Registers the panels and widgets of the reward screens by type, in one call that takes no
 * arguments and keeps no state of its own.
 */
#include "ui/screens/rewards/RewardScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/rewards/ChestOpenPanel.h"
#include "ui/screens/rewards/EquipmentRevealPanel.h"
#include "ui/screens/rewards/ItemUsePanel.h"
#include "ui/screens/rewards/LevelUpPanel.h"
#include "ui/screens/rewards/LevelledItemReveal.h"
#include "ui/screens/rewards/NewUnitPanel.h"
#include "ui/screens/rewards/RewardGridPanel.h"
#include "ui/screens/rewards/RewardNoticePanel.h"
#include "ui/screens/rewards/RewardRevealCard.h"
#include "ui/screens/rewards/RewardRevealPanel.h"
#include "ui/screens/rewards/RewardSequencePanel.h"

namespace game {

void RegisterRewardScreenTypes() {
  RegisterTypes<ChestOpenPanel, RewardNoticePanel, RewardGridPanel, EquipmentRevealPanel, NewUnitPanel,
                LevelUpPanel>();
  // CurveHolder has no include of its own; one of the headers above brings it in.
  RegisterTypes<ItemUsePanel, RewardSequencePanel, RewardRevealCard, LevelledItemReveal, CurveHolder>();
  RegisterTypes<RewardRevealPanel>();
}

}  // namespace game
