/*
 * Keeps the hit points and cells of a single body part of a unit. The constructor derives both
 * from the part's row and prepares a mirrored copy of the cells, so that turning the owner just
 * switches between the two sets.
 */
#include "battle/units/FieldObstacle.h"

#include "base/Numbers.h"
#include "battle/BattleAssets.h"
#include "battle/BattleStats.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "core/assets/AssetLoader.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"

namespace game {

FieldObstacle::FieldObstacle(UnitModel& owner, int rowId, int ownerMaxHitPoints)
    : owner(owner), row(ConfigTables::GetRow<BodyPartRow>(rowId)) {
  // An owner with 999 hit points and a factor of 0.25 gives 249. A result below 1 makes the part
  // count as broken from the start.
  hp = maxHp = FloorToInt(static_cast<float>(ownerMaxHitPoints) * row->hpPerLevel);
  offset = At(UiUtil::ParseCellList(row->offsetText), 0);
  // Mirroring negates x alone: (2, 1) becomes (-2, 1).
  mirroredOffset = {-offset.x, offset.y};
  if (!row->cellsText.empty()) cells = UiUtil::ParseCellSet(row->cellsText);
  for (const Cell cell : cells) mirroredCells.Add({-cell.x, cell.y});
  PreloadAssets();
}

void FieldObstacle::PreloadAssets() {
  for (const std::string_view prefix : {AssetPath::PartIconPrefix, AssetPath::PartFillPrefix}) {
    GameRoot::Instance().GetAssetLoader()->Load(fmt::format("{}{}", prefix, row->number),
                                                AssetRequest::Completion());
  }
}

const CellSet& FieldObstacle::GetCells() const { return owner->IsFacingDefault() ? cells : mirroredCells; }

bool FieldObstacle::OccupiesCell(Cell cellOffset) const { return GetCells().Contains(cellOffset); }

Cell FieldObstacle::GetOffset() const { return owner->IsFacingDefault() ? offset : mirroredOffset; }

bool FieldObstacle::ApplyHit(int partNumber, int change, Cell cellOffset) {
  const bool hitsThisPart = partNumber >= 1 && partNumber == row->number && OccupiesCell(cellOffset);
  // Refusing a broken part makes the breaking below happen once.
  if (!owner->HasDamageableParts() || IsBroken() || !hitsThisPart) return false;

  // Damage comes as a negative change: 30 with -45 gives -15, which is then set to 0.
  hp += change;
  if (IsBroken()) {
    hp = 0;
    broken = true;
    Battle().QueueActorReaction(owner->GetSerial());
    GameRoot::Instance().battleStats->AddBrokenPart(row->id);
  }
  // Sent last, so that listeners find the final hit points and the `broken` flag.
  GameRoot::DispatchEvent(EventName::UnitPartsChangedEvent, {owner->GetSerial()});
  return true;
}

}  // namespace game
