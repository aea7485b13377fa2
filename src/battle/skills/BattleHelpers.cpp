/*
 * Holds rules that skills share: the shape of an area, whether a line is clear, which parts of a
 * unit are hit, shields, credit for kills and the making of batches from skill ids. The functions
 * keep no state of their own; they read cells and tables, and AbsorbWithShield and CreditKill
 * change the unit passed in.
 */
#include "battle/skills/BattleHelpers.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/field/FieldCell.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "core/ConstantId.h"
#include "core/ListText.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"

namespace game {
namespace {

/// What stops a skill's line.
enum LineMode { TerrainAndFoes = 0, Terrain = 1, Nothing = 2, Foes = 3 };

constexpr int kUnknownKiller = -1;

}  // namespace

SkillAreaShape::SkillAreaShape(int skillId) {
  const Shared<SkillRow> row = ConfigTables::GetRow<SkillRow>(skillId);
  const auto parse = [](const std::string& text, bool asWritten) {
    return text.empty() ? CellSet() : UiUtil::ParseCellSet(text, asWritten);
  };
  wholeArea = firstArea = parse(row->firstArea, true);
  wholeArea.AddRange(secondArea = parse(row->secondArea, true));
  wholeAreaMirrored = firstAreaMirrored = parse(row->firstArea, false);
  wholeAreaMirrored.AddRange(secondAreaMirrored = parse(row->secondArea, false));
  // Offsets 1 and -1 in a row are their own mirror image, so not asymmetric; 1 and 2 are, since -1
  // is not in the whole. An empty area is not.
  isAsymmetric =
      std::ranges::any_of(wholeAreaMirrored, [this](Cell offset) { return !wholeArea.Contains(offset); });
}

namespace BattleHelpers {

bool IsLineClear(int side, Cell from, Cell to, int lineMode) {
  // Between columns 2 and 5 it tests 3 and 4, in either direction; neighbouring or equal columns
  // have nothing between them and are clear.
  for (float x = std::min(from.x, to.x) + 1; x < std::max(from.x, to.x); ++x) {
    if (IsCellBlocked(side, {x, to.y}, lineMode)) return false;
  }
  return true;
}

bool IsCellBlocked(int side, Cell cell, int lineMode) {
  if (lineMode == Nothing) return false;
  const Ref<FieldCell> ground = GameplayModel::GetActorAtCell(cell);
  // A position without a cell stops the line, except in the mode Nothing handled above.
  if (!ground) return true;
  const Shared<CellTypeRow> terrain = ground->GetCellTypeRow();
  if (terrain && terrain->blocksLine == 1 && (lineMode == TerrainAndFoes || lineMode == Terrain)) return true;
  const Ref<UnitModel> occupant = ground->occupant;
  // With a negative side, such as kNoSide, units do not block; terrain has been dealt with above.
  return (lineMode == TerrainAndFoes || lineMode == Foes) && side >= 0 && occupant && occupant->IsActive() &&
         occupant->GetSide() != side;
}

CellSet GetSkillCells(const UnitModel& unit, const CellSet& cells, const BattleSkill& skill) {
  CellSet offsets;
  if (skill.PicksOneTarget()) {
    if (const std::optional<Cell> offset = unit.TryGetPartOffsetInArea(cells)) offsets.Add(*offset);
    return offsets;
  }
  for (const Cell cell : cells) {
    if (const std::optional<Cell> offset = unit.TryGetPartOffset(cell)) offsets.Add(*offset);
  }
  return offsets;
}

int ScaleByConstant(int value) {
  // Rounds down, not toward zero: a factor of 0.5 would turn 5 into 2 and -5 into -3.
  return FloorToInt(static_cast<float>(value) *
                    ConfigTables::GetFloatConstant(ConstantId::WeakenedHealFactor));
}

std::vector<int> ParseIntList(std::string_view text) {
  return text.empty() ? std::vector<int>() : Select(Split(text, ListText::ItemSeparator), ParseInt);
}

Shared<ActionBatch> CreateBatch(const SkillOwner& owner, const std::vector<int>& skillIds) {
  // A field object that owns the skills goes into the batch too, so that Finish takes it off the
  // field.
  const auto* object = std::get_if<Shared<FieldObject>>(&owner);
  return MakeShared<ActionBatch>(
      Select(skillIds, [&](int skillId) { return GameplayModel::CreateSkill(skillId, owner); }),
      object ? *object : nullptr);
}

int AbsorbWithShield(UnitModel& unit, int change, Ref<UnitModel> source) {
  // For a loss, the larger number is the smaller part: -30 against a shield of 20 gives -20, and
  // the caller has -10 left to apply.
  const int absorbed = std::max(change, -unit.GetShield());
  unit.ChangeShield(absorbed, source, 0);
  return absorbed;
}

void CreditKill(UnitModel& unit, const SkillOwner& killer, int skillType, int killerKey) {
  // A defeatedBy of 0 means that no one is credited yet. kUnknownKiller is not 0, so a fall
  // without a killing unit is also recorded just once.
  if (unit.GetHitPoints() != 0 || unit.GetDefeatedBy() != 0) return;
  const Ref<UnitModel> killerUnit = UnitOf(killer);
  unit.SetDefeatedBy(killerUnit ? killerUnit->GetSerial() : kUnknownKiller, skillType);
  if (const auto& stats = GameRoot::Instance().battleStats)
    stats->OnUnitKilled(unit.GetSerial(), killer, killerKey);
}

}  // namespace BattleHelpers
}  // namespace game
