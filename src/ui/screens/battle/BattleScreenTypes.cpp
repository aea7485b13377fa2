/*
 * Registers the components of the battle screens, from the launchers to the panels and their
 * smaller parts, so that they can be found by name. The registration is a template over the types
 * themselves, so each needs its full definition from one of the headers included here.
 */
#include "ui/screens/battle/BattleScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/battle/BattleAnnouncer.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleInfoPanel.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"
#include "ui/screens/battle/BattleTransitionPanel.h"
#include "ui/screens/battle/FieldObjectInfoPanel.h"
#include "ui/screens/battle/MarchTransitionPanel.h"
#include "ui/screens/battle/QuickBattleLauncher.h"
#include "ui/screens/battle/RosterUnitToggle.h"
#include "ui/screens/battle/SkillBannerFeed.h"
#include "ui/screens/battle/SkillCutIn.h"
#include "ui/screens/battle/SkillLevelDetail.h"
#include "ui/screens/battle/StageConditionsPanel.h"
#include "ui/screens/battle/StageIntroPanel.h"
#include "ui/screens/battle/UnitDetailPanel.h"
#include "ui/screens/battle/UnitOptionPanel.h"

namespace game {

void RegisterBattleScreenTypes() {
  RegisterTypes<BattleLaunchCoordinator, QuickBattleLauncher>();
  // A new component needs an entry in one of these lists as well as its include. `FloatingCaption`
  // and `SkillAreaGrid` share a header with another type.
  RegisterTypes<BattleTransitionPanel, BattleHud, RosterUnitToggle, BattleAnnouncer, FloatingCaption,
                SkillBannerFeed, SkillCutIn>();
  RegisterTypes<FieldObjectInfoPanel, MarchTransitionPanel, StageIntroPanel, BattleInfoPanel,
                StageConditionsPanel, UnitOptionPanel>();
  RegisterTypes<UnitDetailPanel, SkillLevelDetail, SkillAreaGrid>();
}

}  // namespace game
