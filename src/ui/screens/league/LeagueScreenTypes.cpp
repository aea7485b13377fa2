#include "ui/screens/league/LeagueScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/league/LeagueRankingPanel.h"

namespace game {

void RegisterLeagueScreenTypes() { RegisterTypes<LeagueRankingPanel>(); }

}  // namespace game
