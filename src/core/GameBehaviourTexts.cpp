/*
 * Turns ids and configuration text into texts, vectors and sprite names. The methods keep no
 * state, and each has a fallback for input it does not know: an empty text, zeros, a general icon
 * name or the default avatar.
 */
#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/GameBehaviour.h"
#include "core/ListText.h"
#include "data/AttributeId.h"
#include "data/ConfigTables.h"
#include "data/rows/ItemRows.h"

namespace game {

std::string GameBehaviour::IdToString(int id) { return id > 0 ? std::to_string(id) : ""; }

Vector3 GameBehaviour::ParseVector(std::string_view text) {
  const bool hasBar = ContainsText(text, ListText::NoticeSeparator);
  // A lone number has no separator and gives the zero vector, not an x.
  if (!hasBar && !ContainsText(text, CellText::Separator)) return {};

  // The bar wins when both separators occur. `1|2` gives (1, 2, 0), and `1*a*3` gives (1, 0, 3).
  const auto parts = Split(text, hasBar ? ListText::ItemSeparator : ListText::PairSeparator);
  const auto part = [&](int index) {
    return HasIndex(parts, index) ? TryParseFloat(parts[index]).value_or(0) : 0;
  };
  return {part(0), part(1), part(2)};
}

std::string GameBehaviour::GetAttributeText(int attributeId) {
  using namespace AttributeId;
  const auto isOneOf = [attributeId](std::initializer_list<int> ids) { return Contains(ids, attributeId); };

  // The first group that contains the id decides. An attribute listed in none gets the general
  // name at the end, so a new one has to be added to a group to share its icon.
  if (isOneOf({Hp, MaxHp, BaseMaxHp, MaxHpRate, CritResistance, DamageCap, DamageReduction, HealReceived})) {
    return "AttributeHealth";
  }
  if (isOneOf({Attack, BaseAttack, AttackRate, CritChance, CritDamage, DamageBonus}))
    return "AttributeAttack";
  if (isOneOf({Defence, BaseDefence, DefenceRate, PhysicalReduction})) return "AttributeDefence";
  if (isOneOf({MagicDefence, BaseMagicDefence, MagicDefenceRate, MagicReduction}))
    return "AttributeMagicDefence";
  if (isOneOf({Shown, PhysicalBonus, MagicBonus, BonusVsClass1, BonusVsClass2, BonusVsClass3, HealGiven,
               EffectBonus, BaseActionBonus, ChargedActionBonus})) {
    return "AttributeBonus";
  }
  if (isOneOf({ReductionVsClass1, ReductionVsClass2, ReductionVsClass3, BaseActionReduction,
               ChargedActionReduction, StartShield})) {
    return "AttributeGuard";
  }
  return "AttributeOther";
}

std::string GameBehaviour::GetRowText(int avatarId) {
  Shared<AvatarRow> avatar = ConfigTables::GetRow<AvatarRow>(avatarId);
  if (!avatar)
    avatar = ConfigTables::GetRow<AvatarRow>(ConfigTables::GetIntConstant(ConstantId::DefaultAvatar));
  // The default avatar must have a row, since there is no further fallback.
  return avatar->portraitSprite;
}

}  // namespace game
