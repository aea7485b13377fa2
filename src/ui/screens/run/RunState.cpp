/*
 * Gives the run's screens read access to the cached progress and to the rows that go with it.
 * CurrentRunPhase turns a missing record into RunPhase::None, so phases can be compared without a
 * check, while users of RunRecord must allow for null.
 */
#include "ui/screens/run/RunState.h"

#include "core/GameBehaviour.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "model/PlayerDataCache.h"

namespace game {

Shared<ProgressSnapshot> RunRecord() { return PlayerDataCache::Instance()->progressSnapshot; }

RunPhase CurrentRunPhase() {
  const Shared<ProgressSnapshot> run = RunRecord();
  return run ? run->state : RunPhase::None;
}

Shared<AreaRow> FindArea(int areaId) {
  for (const auto& area : ConfigTables::GetTable<AreaRow>()) {
    if (area->areaId == areaId) return area;
  }
  return nullptr;
}

Shared<SkinRow> FindWornOutfit(int characterId) {
  const Shared<UnitTemplate> unit = GameBehaviour::GetPlayerRecord(characterId);
  return unit ? ConfigTables::GetRow<SkinRow>(unit->skinId) : nullptr;
}

}  // namespace game
