/*
 * Registers the league and stronghold panels listed here in one call, so a further panel of this
 * kind has to be named in this list as well.
 */
#include "ui/screens/league/LeagueScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/league/BattleReportPanel.h"
#include "ui/screens/league/LeagueRankingPanel.h"
#include "ui/screens/league/StrongholdBattleIntroPanel.h"
#include "ui/screens/league/StrongholdChangePanel.h"
#include "ui/screens/league/StrongholdPanel.h"
#include "ui/screens/league/StrongholdRecordsPanel.h"

namespace game {

void RegisterLeagueScreenTypes() {
  RegisterTypes<BattleReportPanel, LeagueRankingPanel, StrongholdBattleIntroPanel, StrongholdChangePanel,
                StrongholdPanel, StrongholdRecordsPanel>();
}

}  // namespace game
