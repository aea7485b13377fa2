/*
 * Raises a unit's main attributes and reads values that grow with the level from their text form.
 */
#include "ui/widgets/records/UnitStatHelpers.h"

#include <algorithm>
#include <array>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "data/AttributeId.h"

namespace game {

void UnitStatHelpers::AddBonus(OrderedMap<int, float>& attributes, int attributeId, double value) {
  using namespace AttributeId;
  constexpr std::array kRaisable{BaseMaxHp,   MaxHpRate,   BaseAttack,       AttackRate,
                                 BaseDefence, DefenceRate, BaseMagicDefence, MagicDefenceRate};
  // The entry is looked up even when the value is negative and adds 0, so it must exist in that
  // case too.
  if (Contains(kRaisable, attributeId))
    attributes.Get(attributeId) += static_cast<float>(std::max(0.0, value));
}

float UnitStatHelpers::ParseLevelValue(std::string_view text, int level) {
  if (text.empty()) return 0;
  const std::vector<std::string> parts = Split(text, '|');
  const float first = ParseFloat(parts[0]);
  // "10|2.5" at level 3 gives 10 + 2.5 * 2 = 15. Parts after the second are ignored.
  return parts.size() == 1 ? first : first + ParseFloat(parts[1]) * static_cast<float>(level - 1);
}

}  // namespace game
