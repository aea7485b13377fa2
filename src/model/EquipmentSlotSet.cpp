/*
 * Keeps six slots of pieces and derives a completed set and the summed bonuses from them.
 * `SetSlots` is the one way in: it stores the slots, finds the set and then rebuilds the bonuses,
 * in that order, since each step reads the result of the one before. The getters just read what it
 * left.
 */
#include "model/EquipmentSlotSet.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Text.h"
#include "core/root/GameRoot.h"
#include "data/AttributeId.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"

namespace game {
namespace {

constexpr int kSmallestSet = 3;

// Accepts `Hp` and two runs of ids, so it leans on their numeric order: an id added inside a run
// counts as an attribute at once.
bool IsAttribute(int id) {
  using namespace AttributeId;
  return id == Hp || (id >= MaxHp && id <= MagicDefence) || (id >= BaseMaxHp && id <= StartShield);
}

// Matches by position: the first part of `pieces` must contain the first filled id, and so on.
// With three parts, a fourth filled slot is ignored. The size test must come first, because
// `std::equal` gets no end for `filled`.
bool Completes(const EquipmentSetRow& set, const std::vector<int>& filled) {
  const std::vector<std::string> allowed = Split(set.pieces, ListText::ItemSeparator);
  const auto fits = [](const std::string& pieces, int id) {
    return ContainsText(pieces, std::to_string(id));
  };
  return allowed.size() <= filled.size() && std::equal(allowed.begin(), allowed.end(), filled.begin(), fits);
}

}  // namespace

void EquipmentSlotSet::SetSlots(const std::vector<int>& pieceIds) {
  OrderedMap<int, int> wanted;
  for (int index = 0; index < kSlotCount; ++index)
    wanted.Add(index, HasIndex(pieceIds, index) ? pieceIds[index] : 0);
  // Equal slots would give the same set and bonuses, so the table searches are spared.
  if (wanted == slots) return;
  slots = std::move(wanted);
  setId = FindSetId(slots.Values());
  RecomputeBonuses();
}

int EquipmentSlotSet::FindSetId(const std::vector<int>& pieceIds) {
  // Takes ids up to the first empty slot: 5, 7, 0, 9 gives two filled slots and thus no set,
  // though three hold a piece.
  const std::vector<int> filled(pieceIds.begin(),
                                std::ranges::find_if(pieceIds, [](int id) { return id < 1; }));
  if (Count(filled) < kSmallestSet) return 0;
  for (const auto& set : OrderByDescending(ConfigTables::GetTable<EquipmentSetRow>(),
                                           [](const auto& row) { return row->priority; })) {
    // The rows come in falling priority, so the first match is the answer.
    if (GameRoot::IsInListSetting(set->channelList) && Completes(*set, filled)) return set->id;
  }
  return 0;
}

std::string EquipmentSlotSet::GetSetText() const {
  return setId > 0 ? ConfigTables::GetRow<EquipmentSetRow>(setId)->attributeBonuses : "";
}

void EquipmentSlotSet::ToTextMap(OrderedMap<std::string, std::string>& map) const {
  for (const auto& [index, id] : slots) map.Set(std::to_string(index), std::to_string(id));
}

void EquipmentSlotSet::RecomputeBonuses() {
  // Rebuilt from nothing, so that bonuses of removed pieces do not linger. An id without a row
  // adds nothing.
  bonuses.Clear();
  for (const auto& [index, id] : slots) {
    if (const auto piece = ConfigTables::FindRow<EquipmentPieceRow>(id))
      AddBonus(piece->attributeId, piece->bonus);
  }
  for (const auto& [attributeId, bonus] : TextListParser::ParseIntFloatPairs(GetSetText()))
    AddBonus(attributeId, bonus);
}

void EquipmentSlotSet::AddBonus(int attributeId, float bonus) {
  if (!IsAttribute(attributeId)) return;
  bonus = std::max(bonus, 0.0f);
  float& total = bonuses.GetOrAdd(attributeId);
  // Caps do not add up, the lower one holds: 300 and then 200 gives 200, where another attribute
  // would reach 500. A total of 0 means no cap yet.
  total = attributeId == AttributeId::DamageCap && total > 0 ? std::min(total, bonus) : total + bonus;
}

}  // namespace game
