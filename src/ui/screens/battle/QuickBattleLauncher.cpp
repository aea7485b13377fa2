/*
 * Starts one configured stage as soon as its scene object does, by preparing the `UiState` that
 * the launch coordinator reads.
 */
#include "ui/screens/battle/QuickBattleLauncher.h"

#include "base/Describe.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "model/PlatformService.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"

namespace game {

void QuickBattleLauncher::Describe(TypeBuilder<QuickBattleLauncher>& type) {
  type.Base<GameBehaviour>().Field("stageId", &QuickBattleLauncher::stageId);
}

void QuickBattleLauncher::Start() {
  PlayerDataCache& player = *PlayerDataCache::Instance();
  // A loaded profile means the game is already signed in, so its data is kept.
  if (!player.profile) {
    player.FillAllFromTables();
    PlatformService::Instance()->Login();
  }
  // Must come first, as `CurrentStage` below looks up this id.
  GetUiState().selectedEntryId = stageId;
  const auto chapter = ConfigTables::GetRow<StageGroupRow>(BattleLaunchCoordinator::CurrentStage()->groupId);
  BattleLaunchCoordinator::CurrentFormation() =
      MakeShared<PartyRecord>(player.parties.Get(chapter->formationKey));
  GetGameObject().AddComponent<BattleLaunchCoordinator>().StartBattle();
}

}  // namespace game
