/*
 * Keeps a piece of gear in step with its records, and remembers an earlier level and experience so
 * that a gain can be shown.
 */
#include "model/LevelScaledValue.h"

#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "protocol/Records.h"

namespace game {

// `row` is declared first and so is set first; `id` and `value` read it, so the equipment must not
// be null.
LevelScaledValue::LevelScaledValue(Shared<EquipmentRow> equipment, int level, int rank)
    : row(std::move(equipment)), id(row->id), level(level), rank(rank), value(ValueAtLevel(level)) {}

void LevelScaledValue::Update(const rules::Table2Record& record) {
  // Saves the old numbers before they are overwritten. Records of level 3 and then 5 leave a
  // baseline of 3.
  if (hasBaseline) CommitBaseline();
  level = record.level;
  exp = record.exp;
  rank = record.rank;
  value = ValueAtLevel(level);
  isPreview = false;
  if (!std::exchange(hasBaseline, true)) CommitBaseline();
}

void LevelScaledValue::CommitBaseline() {
  baselineExp = exp;
  baselineLevel = level;
}

float LevelScaledValue::ValueAtLevel(int otherLevel) const { return row->GetValueAt(otherLevel); }

float LevelScaledValue::GetBonus(int attributeId) const {
  return TextListParser::ParseIntFloatPairs(row->attributeBonuses).GetOr(attributeId);
}

}  // namespace game
