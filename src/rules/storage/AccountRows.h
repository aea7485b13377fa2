#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Records.h"
#include "rules/storage/TrackedEntry.h"

namespace rules {

/// By character id.
struct CharacterRecord : TrackedEntry<int> {
  Notifying<int64_t> acquiredAt{this};  ///< Unix seconds.
  Notifying<int> level{this};
  Notifying<int> experience{this};
  Notifying<int> unitCount{this};      ///< The grade: how many pieces of its gear are owned, at least 1.
  Notifying<int> currentUnitId{this};  ///< The equipped gear.
  Notifying<int> appearanceId{this};   ///< The outfit.
  Notifying<std::string> textA{this};  ///< The three texts are keys of item instances.
  Notifying<std::string> textB{this};
  Notifying<std::string> textC{this};
  Notifying<int> slot1{this};  ///< The six slots hold slot items.
  Notifying<int> slot2{this};
  Notifying<int> slot4{this};
  Notifying<int> slot8{this};
  Notifying<int> slot16{this};
  Notifying<int> slot32{this};

  std::array<int, 6> Slots() const { return {slot1, slot2, slot4, slot8, slot16, slot32}; }
  /// The flag is 1, 2, 4, 8, 16 or 32; any other gives nothing, or false.
  std::optional<int> GetSlot(int flag) const;
  bool SetSlot(int flag, int value);

  PROTO_MESSAGE(CharacterRecord, key, acquiredAt, level, experience, unitCount, currentUnitId, appearanceId,
                textA, textB, textC, slot1, slot2, slot4, slot8, slot16, slot32);
};

/// A piece of gear, by gear id.
struct Table2Row : TrackedEntry<int> {
  Notifying<int> level{this};
  Notifying<int> exp{this};
  Notifying<int> rank{this};

  PROTO_MESSAGE(Table2Row, key, level, exp, rank);
};

/// By the id of an item, an avatar or a slot item. An empty stack has no row.
struct ItemCountRow : TrackedEntry<int> {
  Notifying<int> count{this};

  PROTO_MESSAGE(ItemCountRow, key, count);
};

/// By instance id.
struct ItemInstanceRecord : TrackedEntry<std::string> {
  Notifying<int> templateId{this};
  Notifying<int> valueA{this};
  Notifying<int> valueB{this};
  Notifying<int> category{this};  ///< Its grade.

  PROTO_MESSAGE(ItemInstanceRecord, key, templateId, valueA, valueB, category);
};

/// Loaded, saved and sent, but never changed.
struct DormantTextKeyedRecord : TrackedEntry<std::string> {
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
  std::string text;
  int unused6 = 0;
  std::string unused7;
  int unused8 = 0;
  int unused9 = 0;

  PROTO_MESSAGE(DormantTextKeyedRecord, key, valueA, valueB, valueC, text, unused6, unused7, unused8,
                unused9);
};

/// Loaded, saved and sent, but never changed.
struct DormantRecord : TrackedEntry<int> {
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
  int64_t longValue = 0;
  std::string unused6;
  int unused7 = 0;
  int unused8 = 0;

  PROTO_MESSAGE(DormantRecord, key, valueA, valueB, valueC, longValue, unused6, unused7, unused8);
};

/// By chapter id.
struct ActivityRecord : TrackedEntry<int> {
  Notifying<int> points{this};  ///< The stars of all its stages.
  Notifying<int> claimedTiers{this};
  Notifying<bool> seen{this};

  PROTO_MESSAGE(ActivityRecord, key, points, claimedTiers, seen);
};

/// By stage id; a stage has a row once it is cleared.
struct StageRecord : TrackedEntry<int> {
  Notifying<int> goalBits{this};   ///< The objectives met.
  Notifying<int> goalCount{this};  ///< The stars.

  PROTO_MESSAGE(StageRecord, key, goalBits, goalCount);
};

/// By party index. The slots hold characters; 0 is empty.
struct PartyRow : TrackedEntry<int> {
  Notifying<int> slot1{this};
  Notifying<int> slot2{this};
  Notifying<int> slot3{this};
  Notifying<int> slot4{this};

  std::array<int, kPartySize> GetSlots() const { return {slot1, slot2, slot3, slot4}; }

  PROTO_MESSAGE(PartyRow, key, slot1, slot2, slot3, slot4);
};

/// By the id of an owned outfit.
struct UnlockRecord : TrackedEntry<int> {
  PROTO_MESSAGE(UnlockRecord, key);
};

/// By quest id.
struct QuestEntry : TrackedEntry<int> {
  Notifying<int> progress{this};
  Notifying<QuestState> state{this};
  Notifying<int> stamp{this};  ///< The day, week or month of the last update.

  bool IsFinished() const { return state == QuestState::Reached || state == QuestState::Claimed; }

  PROTO_MESSAGE(QuestEntry, key, progress, state, stamp);
};

/// By CounterKey, or by the id of the configuration row that it counts for.
struct KeyedValueRow : TrackedEntry<int> {
  Notifying<int64_t> value{this};
  NotifyingBytes packed{this};  ///< A packed array; under a roll ticket, the rolled pairs.
  Notifying<int> int1{this};
  Notifying<int> int2{this};
  Notifying<int> int3{this};
  Notifying<int> int4{this};
  IntMap entries;  ///< Written with SetEntry.

  int SetEntry(int entryKey, int entryValue);
  std::optional<int> TryGetEntry(int entryKey) const;

  PROTO_MESSAGE(KeyedValueRow, key, value, packed, int1, int2, int3, int4, entries);
};

/// By shop id.
struct ShopEntry : TrackedEntry<int> {
  Notifying<DateTime> expiry{this};  ///< Of the present goods; the minimum date for never.
  NotifyingBytes goods{this};        ///< Packed goods ids, by slot.
  NotifyingBytes bought{this};       ///< Packed counts, by slot; empty for none.
  Notifying<int> refreshes{this};    ///< Restocks paid on `refreshDay`.
  Notifying<int> refreshDay{this};   ///< Of the year.

  PROTO_MESSAGE(ShopEntry, key, expiry, goods, bought, refreshes, refreshDay);
};

/// What one purchase of a store product gave, until the client acknowledges it.
struct RewardLogRecord : TrackedEntry<int> {
  int sourceKind = 0;  ///< The product.
  std::vector<NoticeRecord> rewards;

  PROTO_MESSAGE(RewardLogRecord, key, sourceKind, rewards);
};

// What the client is sent of a row.
UnitRecord FromRow(const CharacterRecord& row);
Table2Record FromRow(const Table2Row& row);
ItemRecord FromRow(const ItemCountRow& row);
Table4Record FromRow(const ItemInstanceRecord& row);
Table5Record FromRow(const DormantTextKeyedRecord& row);
Table6Record FromRow(const DormantRecord& row);
Table7Record FromRow(const ActivityRecord& row);
Table8Record FromRow(const StageRecord& row);
PartyRecord FromRow(const PartyRow& row);
Table10Record FromRow(const UnlockRecord& row);
QuestRecord FromRow(const QuestEntry& row);

}  // namespace rules
