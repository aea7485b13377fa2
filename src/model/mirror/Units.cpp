// The mirror's characters and their gear.

#include "base/Collections.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/PrefKey.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/GameMessage.h"

namespace game {
namespace {

constexpr int kByteMask = 0xff;

/// Null unless the character's `partSpec` is complete and names a row.
Shared<LevelScaledValue> MakeDefaultGear(const CharacterRow& character) {
  // The three numbers are the equipment id, then the two values that LevelScaledValue takes as
  // level and rank in ApplyGearChanges. Any other count of numbers yields no gear.
  const std::vector<int> spec =
      TextListParser::ParseIndexedInts(character.partSpec, ListText::PairSeparator).Values();
  const auto equipment = spec.size() == 3 ? ConfigTables::GetRow<EquipmentRow>(spec[0]) : nullptr;
  return equipment ? MakeShared<LevelScaledValue>(equipment, spec[1], spec[2]) : nullptr;
}

/// Its owner, or else the first of the units that it lists.
std::optional<int> FindBearer(const EquipmentRow& equipment, const std::vector<int>& unitIds) {
  // A set owner wins over the list, even if that unit is not among unitIds.
  if (equipment.ownerUnitId > 0) return equipment.ownerUnitId;
  const int* listed =
      FindIf(unitIds, [&](int id) { return ContainsText(equipment.unitList, std::to_string(id)); });
  return listed ? std::optional(*listed) : std::nullopt;
}

void AnnounceWonUnit(int characterId) {
  const auto character = ConfigTables::GetRow<CharacterRow>(characterId);
  if (character && character->obtainNoticeId > 0) {
    GameRoot::DispatchEvent(EventName::ProgressStepEvent, {character->obtainNoticeId});
  }
}

}  // namespace

// Builds the mirror's starting content from the tables alone: playable characters with their
// default gear, and the skins marked as granted. A character without usable default gear gets no
// unit at all.
void PlayerDataCache::FillAllFromTables() {
  for (const auto& character : ConfigTables::GetTable<CharacterRow>()) {
    if (character->unitKind != UnitKind::Playable || !GameRoot::IsInListSetting(character->channelList))
      continue;
    const Shared<LevelScaledValue> part = MakeDefaultGear(*character);
    if (!part) continue;
    // The part must be in gear before ApplyModifiers reads that map for the unit.
    gear.Set(part->id, part);

    const auto unit = MakeShared<UnitTemplate>(character);
    unit->part = part;
    unit->ApplyModifiers(gear);
    units.Set(character->id, unit);
  }
  for (const auto& outfit : ConfigTables::GetTable<SkinRow>()) {
    if (outfit->granted != 0 && GameRoot::IsInListSetting(outfit->channelList))
      unitExtras.Set(outfit->id, {.id = outfit->id});
  }
}

// Removal needs no table row, while other changes are dropped when the id has none. A new piece is
// built from the record and then updated from it like an existing one.
void PlayerDataCache::ApplyGearChanges(const OrderedMap<int, rules::Table2Record>& changes) {
  for (const auto& [id, record] : changes) {
    if (record.changeState == rules::ChangeState::Removed) {
      gear.Remove(id);
    } else if (const auto equipment = ConfigTables::GetRow<EquipmentRow>(id)) {
      if (!gear.ContainsKey(id))
        gear.Add(id, MakeShared<LevelScaledValue>(equipment, record.level, record.rank));
      gear.Get(id)->Update(record);
    }
  }
}

// Collects the units touched by changed skins, gear or their own records. It is a set, so a unit
// reached by several routes is refreshed once. Gear is traced through its table row and not
// through the gear map, so removed pieces still lead to their bearer.
OrderedSet<int> PlayerDataCache::FindAffectedUnits(const GameMessage& answer) const {
  OrderedSet<int> affected;
  for (const int outfitId : answer.table10Changes.Keys()) {
    if (const auto outfit = ConfigTables::FindRow<SkinRow>(outfitId)) affected.Add(outfit->characterId);
  }
  for (const int gearId : answer.table2Changes.Keys()) {
    const auto equipment = ConfigTables::FindRow<EquipmentRow>(gearId);
    if (const auto bearer = equipment ? FindBearer(*equipment, units.Keys()) : std::nullopt)
      affected.Add(*bearer);
  }
  affected.AddRange(answer.table1Changes.Keys());
  return affected;
}

// Reads the gear map as it stands, so the gear changes of the same answer have to be applied
// before this call for the modifiers to reflect them.
void PlayerDataCache::RefreshUnits(const GameMessage& answer) {
  const OrderedSet<int> affected = FindAffectedUnits(answer);
  for (const int id : affected) {
    const Shared<UnitTemplate> unit = units.GetOr(id);
    if (!unit) continue;
    // The record goes in before the modifiers, which are then worked out on the unit's new values.
    if (const UnitRecord* record = answer.table1Changes.Find(id)) unit->ApplyRecord(*record);
    unit->ApplyModifiers(gear);
  }

  // Without unit records the pending notices stay in unitNoticeIds for a later answer.
  if (answer.table1Changes.empty()) return;
  // Taking the set and emptying it in one step means a won unit is announced once. Ids that are
  // not among the affected units are dropped with it.
  const OrderedSet<int> won = std::exchange(unitNoticeIds, {});
  for (const int id : affected) {
    if (won.Contains(id)) AnnounceWonUnit(id);
  }
  GameRoot::DispatchEvent(EventName::UnitRecordsChanged);
}

std::vector<Shared<UnitTemplate>> PlayerDataCache::GetUnitsSorted() const {
  return OrderBy(units.Values(), [](const Shared<UnitTemplate>& unit) {
    // The minus sign puts units with a higher recordApplied first; within equal values the lower
    // id leads.
    return std::pair(-unit->recordApplied, unit->unitId);
  });
}

bool PlayerDataCache::OwnsGear(int gearId) const {
  const Shared<LevelScaledValue> piece = gear.GetOr(gearId);
  return piece && !piece->isPreview;
}

// A preview piece does not count as owned, so it gives rank 1 just as a missing piece does.
int PlayerDataCache::GetGearRank(int gearId) const { return OwnsGear(gearId) ? gear.Get(gearId)->rank : 1; }

std::array<int, 3> PlayerDataCache::GetUnitDefaultBytes(int characterId) {
  std::array options{1, 1, 1};
  if (const auto character = ConfigTables::GetRow<CharacterRow>(characterId)) {
    const auto given = TextListParser::ParseIndexedInts(character->defaultLevels);
    // Positions that the text omits keep their 1, so a text that sets only position 1 to 5 yields
    // 1, 5, 1.
    for (int i = 0; i < Count(options); ++i) options[i] = given.GetOr(i, options[i]);
  }
  return options;
}

// Reads one of three bytes packed into an int, first storing the packed defaults if the group has
// no entry for the character. A packed 197121 with byteIndex 1 shifts to 770, whose low byte is 2.
// The stored value then stands, even if the table's defaults change.
int PlayerDataCache::GetUnitByte(int characterId, int group, int byteIndex) {
  OrderedMap<int, int>& packedByUnit = nestedCounters.GetOrAdd(group);
  if (!packedByUnit.ContainsKey(characterId)) {
    packedByUnit.Add(characterId, std::apply(PackBytes, GetUnitDefaultBytes(characterId)));
  }
  return ShiftRight(packedByUnit.Get(characterId), 8 * byteIndex) & kByteMask;
}

// The lowest argument takes bits 0 to 7, the others the next two bytes: 1, 2, 3 give 1 + 512 +
// 196608 = 197121. Each is cut to 0 to 255, so 256 becomes 0 instead of spilling into its
// neighbour.
int PlayerDataCache::PackBytes(int lowest, int middle, int highest) {
  return (lowest & kByteMask) | (middle & kByteMask) << 8 | (highest & kByteMask) << 16;
}

// A character without a saved preference counts as marked, because the default is 1.
bool PlayerDataCache::IsMarkSet(int characterId) {
  return PlayerPrefs::GetInt(Format(PrefKey::UnitToggleKey, characterId), 1) == 1;
}

void PlayerDataCache::SetMark(int characterId, int value) {
  // Only the low byte is saved, and IsMarkSet accepts only 1: a value of 257 is stored as 1 and
  // reads as set, 2 reads as unset.
  PlayerPrefs::SetInt(Format(PrefKey::UnitToggleKey, characterId), value & kByteMask);
}

// Parsed on the first call and kept; the reference stays tied to this member, so later calls
// return the same map.
const OrderedMap<int, int>& PlayerDataCache::GetCachedConstantList() {
  if (!cachedConstantList) {
    cachedConstantList =
        TextListParser::ParseIndexedInts(ConfigTables::GetConstant(ConstantId::AiDangerFactors));
  }
  return *cachedConstantList;
}

}  // namespace game
