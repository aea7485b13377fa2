/*
 * Registers the ranking and vote panels in one call, so callers need neither header.
 */
#include "ui/screens/ranking/RankingScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/ranking/RankingPanel.h"
#include "ui/screens/ranking/VotePanel.h"

namespace game {

void RegisterRankingScreenTypes() { RegisterTypes<RankingPanel, VotePanel>(); }

}  // namespace game
