/*
 * Answers questions about the configuration tables for the rest of the game. The lookups read the
 * loaded tables directly, apart from the level index, which is built on first use and kept.
 * OnTablesLoaded empties that index and sets the sequence length, so both follow a reload.
 */
#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "core/root/GameRoot.h"
#include "core/settings/GameSettingsAsset.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/SystemRows.h"

namespace game {

Shared<ConfigRow> GameRoot::GetRowById(int id) {
  Shared<ConfigRow> row = ConfigTables::Store().TryGetRow(id);
  // Id 0 stands for no row and gives null without an error.
  if (!row && id != 0) Log::Error("No table has a row {}", id);
  return row;
}

const OrderedMap<int, Shared<LevelExpRow>>& GameRoot::GetIndexedRows() {
  if (indexedRows.empty()) {
    for (const auto& row : ConfigTables::GetTable<LevelExpRow>()) indexedRows.Set(row->level, row);
  }
  return indexedRows;
}

GameRoot::SequenceEntry GameRoot::GetNextSequenceEntry(int index) const {
  // The sequence wraps to 1 and not to 0: with a count of 5, index 3 leads to 4 and index 4 back
  // to 1.
  const int next = index + 1 < sequenceCount ? index + 1 : 1;
  return {next, ConfigTables::GetRow<ValueSequenceRow>(ValueSequenceRow::kFirstId + next)->value};
}

std::optional<std::string> GameRoot::TryGetConstant(std::string_view key) {
  const auto row =
      ConfigTables::GetTable<ConstantRow>().FindIf([&](const ConstantRow& row) { return row.key == key; });
  return row ? std::optional(row->value) : std::nullopt;
}

bool GameRoot::IsInListSetting(std::string_view channelList) {
  const int platformCode = GameSettingsAsset::Instance().platformCode;
  // Whole items are compared, so platform 1 is not found in a list that holds only 10.
  return Contains(Split(channelList, ListText::ItemSeparator), std::to_string(platformCode));
}

bool GameRoot::IsLinkedEffectOfKind(const SkillRow& skill) {
  if (skill.typeCode != SkillRow::kOrdinaryKind || skill.firstParamText.empty()) return false;
  switch (ConfigTables::GetRow<SkillEffectRow>(TryParseInt(skill.firstParamText).value_or(0))->typeCode) {
    case SkillEffectKind::PhysicalDamage:
    case SkillEffectKind::MagicDamage:
    case SkillEffectKind::OtherDamageA:
    case SkillEffectKind::OtherDamageB: return true;
    default: return false;
  }
}

}  // namespace game
