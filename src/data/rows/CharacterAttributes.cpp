#include "base/Parse.h"
#include "base/Text.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"

namespace game {
namespace {

struct AttributeSource {
  int attributeId;
  std::string CharacterRow::* text;
};

constexpr AttributeSource kAttributeSources[] = {
    {3003, &CharacterRow::attack},
    {3005, &CharacterRow::attackRate},
    {3037, &CharacterRow::healReceived},
    {3034, &CharacterRow::reductionVsClass3},
    {3028, &CharacterRow::bonusVsClass3},
    {3015, &CharacterRow::attribute3015},
    {3012, &CharacterRow::critChance},
    {3013, &CharacterRow::critDamage},
    {3014, &CharacterRow::critResistance},
    {3006, &CharacterRow::defence},
    {3008, &CharacterRow::defenceRate},
    {3036, &CharacterRow::healGiven},
    {3000, &CharacterRow::maxHp},
    {3002, &CharacterRow::maxHpRate},
    {3033, &CharacterRow::reductionVsClass1},
    {3027, &CharacterRow::bonusVsClass1},
    {3019, &CharacterRow::damageReduction},
    {3017, &CharacterRow::damageCap},
    {3018, &CharacterRow::damageBonus},
    {3035, &CharacterRow::reductionVsClass2},
    {3029, &CharacterRow::bonusVsClass2},
    {3009, &CharacterRow::magicDefence},
    {3011, &CharacterRow::magicDefenceRate},
    {3023, &CharacterRow::damageReduction},
    {3022, &CharacterRow::damageBonus},
    {3042, &CharacterRow::baseActionReduction},
    {3039, &CharacterRow::baseActionBonus},
    {3021, &CharacterRow::physicalReduction},
    {3020, &CharacterRow::physicalBonus},
    {3045, &CharacterRow::startShield},
    {3038, &CharacterRow::effectBonus},
    {3043, &CharacterRow::chargedActionReduction},
    {3040, &CharacterRow::chargedActionBonus},
};

}  // namespace

int CharacterRow::GetDefaultPartId() const {
  const std::vector<int> parts = TextListParser::ParseIntList(partSpec, ListText::PairSeparator);
  return parts.empty() ? 0 : parts.front();
}

std::vector<std::pair<int, float>> CharacterRow::GetAttributesAt(int level) const {
  std::vector<std::pair<int, float>> values;
  for (const auto& [attributeId, text] : kAttributeSources) {
    values.emplace_back(attributeId, AttributeAt(this->*text, level));
  }
  return values;
}

float CharacterRow::AttributeAt(std::string_view text, int level) {
  if (text.empty()) return 0;
  const auto parts = Split(text, ListText::ItemSeparator);
  const float first = ParseFloat(parts[0]);
  return parts.size() == 1 ? first : first + ParseFloat(parts[1]) * static_cast<float>(level - 1);
}

}  // namespace game
