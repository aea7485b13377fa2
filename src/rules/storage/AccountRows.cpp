/*
 * Gives account rows access to their slots and entries, and turns each row into the record that
 * the client is sent. A slot flag is resolved to a member pointer in one place, which the getter
 * and the setter share. PersistentTable::CollectChanges calls the FromRow overload that fits its
 * row type; the overloads copy values and leave the row as it is.
 */
#include "rules/storage/AccountRows.h"

#include <bit>

namespace rules {
namespace {

// In the order of the flags' bits: the position of a flag's set bit is its index here.
constexpr std::array kSlots = {&CharacterRecord::slot1, &CharacterRecord::slot2,  &CharacterRecord::slot4,
                               &CharacterRecord::slot8, &CharacterRecord::slot16, &CharacterRecord::slot32};

/// Null for anything but the flag of one slot.
auto SlotMember(unsigned flag) {
  // Flag 8 has three trailing zeros and gives `slot8`. Flag 64 gives index 6, past the end, and 0
  // has no single bit, so both give null.
  const size_t index = std::countr_zero(flag);
  return std::has_single_bit(flag) && index < kSlots.size() ? kSlots[index] : nullptr;
}

}  // namespace

std::optional<int> CharacterRecord::GetSlot(int flag) const {
  const auto slot = SlotMember(flag);
  return slot ? std::optional((this->*slot).Get()) : std::nullopt;
}

bool CharacterRecord::SetSlot(int flag, int value) {
  const auto slot = SlotMember(flag);
  if (slot) this->*slot = value;
  return slot != nullptr;
}

int KeyedValueRow::SetEntry(int entryKey, int entryValue) {
  entries.Set(entryKey, entryValue);
  // `entries` is a plain map that reports nothing, so without this call its table would neither
  // save nor send the row.
  NotifyChanged();
  return entryValue;
}

std::optional<int> KeyedValueRow::TryGetEntry(int entryKey) const {
  const int* entry = entries.Find(entryKey);
  return entry ? std::optional(*entry) : std::nullopt;
}

UnitRecord FromRow(const CharacterRecord& row) {
  return {.id = row.key,
          .level = row.level,
          .exp = row.experience,
          .grade = row.unitCount,
          .equippedGearId = row.currentUnitId,
          .slotKeys = {row.textA, row.textB, row.textC},
          .linkedId = row.appearanceId,
          .patternValues = row.Slots()};
}

Table2Record FromRow(const Table2Row& row) {
  return {.id = row.key, .level = row.level, .exp = row.exp, .rank = row.rank};
}

ItemRecord FromRow(const ItemCountRow& row) { return {.id = row.key, .count = row.count}; }

Table4Record FromRow(const ItemInstanceRecord& row) {
  return {.id = row.key,
          .templateId = row.templateId,
          .valueA = row.valueA,
          .valueB = row.valueB,
          .category = row.category};
}

Table5Record FromRow(const DormantTextKeyedRecord& row) {
  return {.id = row.key, .valueC = row.valueC, .valueA = row.valueA, .valueB = row.valueB, .text = row.text};
}

Table6Record FromRow(const DormantRecord& row) {
  return {.id = row.key,
          .valueC = row.valueC,
          .valueA = row.valueA,
          .valueB = row.valueB,
          .longValue = row.longValue};
}

Table7Record FromRow(const ActivityRecord& row) {
  return {.id = row.key, .starTotal = row.points, .claimedTiers = row.claimedTiers, .seen = row.seen};
}

// The star count is not sent, only the objectives.
Table8Record FromRow(const StageRecord& row) { return {.id = row.key, .objectiveMask = row.goalBits}; }

PartyRecord FromRow(const PartyRow& row) {
  return {.id = row.key, .slot1 = row.slot1, .slot2 = row.slot2, .slot3 = row.slot3, .slot4 = row.slot4};
}

Table10Record FromRow(const UnlockRecord& row) { return {.id = row.key}; }

// The stamp stays with the server.
QuestRecord FromRow(const QuestEntry& row) {
  return {.id = row.key, .progress = row.progress, .state = row.state};
}

}  // namespace rules
