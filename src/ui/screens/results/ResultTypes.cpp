/*
 * Gathers the result panels, the banners and the reward popup into one registration call; the list
 * inside names each type registered here.
 */
#include "ui/screens/results/ResultTypes.h"

#include "base/Describe.h"
#include "ui/screens/results/BattleEndPanel.h"
#include "ui/screens/results/BattleResultPanel.h"
#include "ui/screens/results/ResultBanners.h"
#include "ui/screens/results/RewardResultPopup.h"

namespace game {

void RegisterResultTypes() {
  RegisterTypes<BattleResultPanel, BattleEndPanel, StandardResultBanner, SpecialResultBanner,
                RewardResultPopup>();
}

}  // namespace game
