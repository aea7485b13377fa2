/*
 * Collects a battle unit's facts as text in one ordered map. The party and the unit's numbers go
 * in first, then the states that the unit exports itself, and the gear last. All of them share one
 * set of keys, so a new key must not clash with those of the other steps.
 */
#include <fmt/format.h>

#include "base/Collections.h"
#include "base/Format.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "data/AttributeId.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "ui/widgets/records/UnitStatHelpers.h"

namespace game {
namespace {

using ParameterMap = OrderedMap<std::string, std::string>;

constexpr int kPartySize = 4;

void AddParty(ParameterMap& parameters) {
  const UnitList party = Battle().PlayerUnitsOfKindZero();
  // All four keys, party0 to party3, are written even for a smaller party: with two units, party2
  // and party3 are 0.
  for (int slot = 0; slot < kPartySize; ++slot) {
    parameters.Set(fmt::format("party{}", slot),
                   ToText(slot < Count(party) ? party[slot]->GetCharacterId() : 0));
  }
}

void AddNumbers(ParameterMap& parameters, const UnitModel& unit) {
  parameters.Set("character", ToText(unit.GetCharacterId()));
  parameters.Set("level", ToText(unit.GetLevel()));
  parameters.Set("attack", ToText(unit.GetAttributeValue(AttributeId::Attack)));
  parameters.Set("maxHp", ToText(unit.GetAttributeValue(AttributeId::MaxHp)));
  parameters.Set("defence", ToText(unit.GetAttributeValue(AttributeId::Defence)));
  parameters.Set("magicDefence", ToText(unit.GetAttributeValue(AttributeId::MagicDefence)));
  parameters.Set("hp", ToText(unit.GetHitPoints()));
  parameters.Set("damageDealt", ToText(unit.damageDealt));
  parameters.Set("damageTaken", ToText(unit.damageTaken));
  parameters.Set("healingDone", ToText(unit.healingDone));
}

void AddGear(ParameterMap& parameters, const UnitModel& unit) {
  // The worn item comes before the owned ones, so that its entry is there when the loop below
  // checks for the key. Its value is the level of the unit's template, or "worn" if there is no
  // template.
  if (unit.equipment) {
    parameters.Set(ToText(unit.equipment->id),
                   unit.unitTemplate ? ToText(unit.unitTemplate->GetLevel()) : "worn");
  }
  for (const auto& [id, gear] : PlayerDataCache::Instance()->gear) {
    const bool suitsUnit = Contains(TextListParser::ParseIntList(gear->row->unitList), unit.GetCharacterId());
    // The key check keeps the worn item from being entered a second time as "owned". Previews and
    // gear whose unit list lacks this character are left out.
    if (!gear->isPreview && suitsUnit && !parameters.ContainsKey(ToText(id)))
      parameters.Add(ToText(id), "owned");
  }
}

}  // namespace

ParameterMap UnitStatHelpers::BuildParameterMap(const UnitModel& unit) {
  ParameterMap parameters;
  AddParty(parameters);
  AddNumbers(parameters, unit);
  unit.ExportStates(parameters);
  AddGear(parameters, unit);
  return parameters;
}

}  // namespace game
