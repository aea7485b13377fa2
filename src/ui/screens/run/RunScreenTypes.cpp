/*
 * Registers the panel types of the run in one call; a new panel of the run belongs in the same
 * list.
 */
#include "ui/screens/run/RunScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/run/AreaSelectPanel.h"
#include "ui/screens/run/BattleOutcomePanel.h"
#include "ui/screens/run/FieldResultPanel.h"
#include "ui/screens/run/FieldScreenPanel.h"

namespace game {

void RegisterRunScreenTypes() {
  RegisterTypes<AreaSelectPanel, BattleOutcomePanel, FieldResultPanel, FieldScreenPanel>();
}

}  // namespace game
