/*
 * Builds a character's template from its row and then lays the player's or a run's data over it.
 * The constructor sets the defaults and loads the attributes; `ApplyRecord` and `Bind` first check
 * that the record is for this character and then replace equipment and outfit. Neither works out
 * bonuses, so `ApplyModifiers` has to follow for a new piece to count.
 */
#include "data/UnitTemplate.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/ProgressSnapshot.h"
#include "protocol/Records.h"

namespace game {
namespace {

struct PartSpec {
  int id;
  int level = 1;
  int rank = 1;
};

PartSpec ParsePartSpec(const CharacterRow& character) {
  const auto parts = Split(character.partSpec, ListText::PairSeparator);
  // `1234*80*3` gives piece 1234 at level 80 and rank 3.
  return {ParseInt(At(parts, 0)), ParseInt(At(parts, 1)), ParseInt(At(parts, 2))};
}

/// The mirror's template of the first version of a character.
Shared<UnitTemplate> FindFamilyMember(int familyId, const PlayerDataCache& player) {
  const auto version = ConfigTables::GetTable<CharacterRow>().FindIf(
      [&](const CharacterRow& row) { return row.familyId == familyId && player.units.ContainsKey(row.id); });
  return version ? player.units.Get(version->id) : nullptr;
}

}  // namespace

// `row` is declared first and so is set first; the other members read it, as `character` has been
// moved from by then.
UnitTemplate::UnitTemplate(Shared<CharacterRow> character)
    : row(std::move(character)),
      unitId(row->id),
      partId(row->GetDefaultPartId()),
      skinId(ConfigTables::GetRow<CharacterAnimationRow>(row->animationRowId)->variantRowId) {
  attributes.LoadFromConfig(unitId, kLevel);
}

bool UnitTemplate::ApplyRecord(const UnitRecord& owned) {
  if (owned.id != unitId) return false;
  partId = owned.equippedGearId;
  skinId = owned.linkedId;
  recordApplied = 1;
  return true;
}

void UnitTemplate::SetLevels(int packed) {
  const auto defaults = PlayerDataCache::Instance()->GetUnitDefaultBytes(unitId);
  const auto option = [&](int index) {
    // For 0x020003 the options are 3, the character's second default and 2.
    const int stored = (packed >> (8 * index)) & 0xff;
    return stored != 0 ? stored : defaults[index];
  };
  level1 = option(0);
  level2 = option(1);
  level3 = option(2);
}

bool UnitTemplate::Bind(const SnapshotMember& member) {
  if (member.unitId != unitId) return false;
  // A copy, so later changes to `member` do not reach the template.
  record = MakeShared<SnapshotMember>(member);

  const PlayerDataCache& player = *PlayerDataCache::Instance();
  // Without such a version among the player's units, the template keeps the outfit it has.
  if (const Shared<UnitTemplate> relative = FindFamilyMember(row->familyId, player))
    skinId = relative->skinId;

  // A piece named by the run comes without level and rank, so both are 1; otherwise the
  // character's row gives all three.
  const PartSpec spec = member.gearId != 0 ? PartSpec{member.gearId} : ParsePartSpec(*row);
  partId = spec.id;
  // The player's own piece goes first, in its own state. The level and rank above count only when
  // a state has to be made.
  part = player.gear.GetOr(partId);
  if (!part)
    part = MakeShared<LevelScaledValue>(ConfigTables::GetRow<EquipmentRow>(partId), spec.level, spec.rank);
  return true;
}

}  // namespace game
