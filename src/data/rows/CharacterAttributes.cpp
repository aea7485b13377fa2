/*
 * Turns the attribute texts of a character row into numbers for a given level. A constant table
 * pairs attribute ids with the columns that feed them; GetAttributesAt walks it and hands each
 * text to AttributeAt, which does the arithmetic. No result is kept, so every call parses the
 * texts again.
 */
#include "base/Parse.h"
#include "base/Text.h"
#include "data/AttributeId.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"

namespace game {
namespace {

struct AttributeSource {
  int attributeId;
  // A pointer to member, which lets one loop read a different column on each pass.
  std::string CharacterRow::* text;
};

// The order of the entries is the order of GetAttributesAt's result. One column may feed two ids:
// damageReduction and damageBonus each appear twice, so editing either text moves two attributes.
constexpr AttributeSource kAttributeSources[] = {
    {AttributeId::BaseAttack, &CharacterRow::attack},
    {AttributeId::AttackRate, &CharacterRow::attackRate},
    {AttributeId::HealReceived, &CharacterRow::healReceived},
    {AttributeId::ReductionVsClass3, &CharacterRow::reductionVsClass3},
    {AttributeId::BonusVsClass3, &CharacterRow::bonusVsClass3},
    {AttributeId::Shown, &CharacterRow::attribute3015},
    {AttributeId::CritChance, &CharacterRow::critChance},
    {AttributeId::CritDamage, &CharacterRow::critDamage},
    {AttributeId::CritResistance, &CharacterRow::critResistance},
    {AttributeId::BaseDefence, &CharacterRow::defence},
    {AttributeId::DefenceRate, &CharacterRow::defenceRate},
    {AttributeId::HealGiven, &CharacterRow::healGiven},
    {AttributeId::BaseMaxHp, &CharacterRow::maxHp},
    {AttributeId::MaxHpRate, &CharacterRow::maxHpRate},
    {AttributeId::ReductionVsClass1, &CharacterRow::reductionVsClass1},
    {AttributeId::BonusVsClass1, &CharacterRow::bonusVsClass1},
    {AttributeId::DamageReduction, &CharacterRow::damageReduction},
    {AttributeId::DamageCap, &CharacterRow::damageCap},
    {AttributeId::DamageBonus, &CharacterRow::damageBonus},
    {AttributeId::ReductionVsClass2, &CharacterRow::reductionVsClass2},
    {AttributeId::BonusVsClass2, &CharacterRow::bonusVsClass2},
    {AttributeId::BaseMagicDefence, &CharacterRow::magicDefence},
    {AttributeId::MagicDefenceRate, &CharacterRow::magicDefenceRate},
    {AttributeId::MagicReduction, &CharacterRow::damageReduction},
    {AttributeId::MagicBonus, &CharacterRow::damageBonus},
    {AttributeId::BaseActionReduction, &CharacterRow::baseActionReduction},
    {AttributeId::BaseActionBonus, &CharacterRow::baseActionBonus},
    {AttributeId::PhysicalReduction, &CharacterRow::physicalReduction},
    {AttributeId::PhysicalBonus, &CharacterRow::physicalBonus},
    {AttributeId::StartShield, &CharacterRow::startShield},
    {AttributeId::EffectBonus, &CharacterRow::effectBonus},
    {AttributeId::ChargedActionReduction, &CharacterRow::chargedActionReduction},
    {AttributeId::ChargedActionBonus, &CharacterRow::chargedActionBonus},
};

}  // namespace

int CharacterRow::GetDefaultPartId() const {
  const std::vector<int> parts = TextListParser::ParseIntList(partSpec, ListText::PairSeparator);
  return parts.empty() ? 0 : parts.front();
}

std::vector<std::pair<int, float>> CharacterRow::GetAttributesAt(int level) const {
  std::vector<std::pair<int, float>> values;
  for (const auto& [attributeId, text] : kAttributeSources) {
    // An empty text still adds its id, with the value 0, so the result has one pair for each table
    // entry.
    values.emplace_back(attributeId, AttributeAt(this->*text, level));
  }
  return values;
}

// Level 1 gives the bare base, so growth counts level - 1 steps: 100|12 at level 5 is 100 + 12 * 4
// = 148, while 100 alone stays 100 at each level. Parts after the second are ignored.
float CharacterRow::AttributeAt(std::string_view text, int level) {
  if (text.empty()) return 0;
  const auto parts = Split(text, ListText::ItemSeparator);
  const float first = ParseFloat(parts[0]);
  return parts.size() == 1 ? first : first + ParseFloat(parts[1]) * static_cast<float>(level - 1);
}

}  // namespace game
