#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "protocol/Proto.h"

namespace rules {

/// What the client does with a record of a change map. Go by the map's key: a removal carries no id.
enum class ChangeState : int32_t { Stored = 0, Removed = 1 };

enum class QuestState : int32_t { Open = 0, Reached = 1, Claimed = -1 };

/// Why the player received something.
enum class RewardSource : int32_t {
  None = 0,  ///< A grant from this source makes no notice.
  ChapterTier = 1,
  Battle = 4,
  GearObtained = 6,
  Drops = 7,
  Quest = 10,
  Box = 11,
  Purchase = 13,
  Product = 15,
  SignInMilestone = 17,
  UnitNotice = 19,  ///< No reward: the id is a character, the count how many pieces of its gear are owned.
  NewPlayer = 22,   ///< Also the refund of a rank reset.
  Run = 24,
};

inline constexpr int kPartySize = 4;

/// A character that the player owns.
struct UnitRecord {
  int id = 0;
  ChangeState changeState{};
  int level = 0;
  int exp = 0;
  int grade = 0;  ///< How many pieces of its gear are owned, at least 1.
  int equippedGearId = 0;
  std::array<std::string, 3> slotKeys{};  ///< Keys of item instances.
  int unused8 = 0;
  int unused9 = 0;
  int linkedId = 0;  ///< The outfit worn.
  int packedOptions = 0;
  std::array<int, 6> patternValues{};

  PROTO_MESSAGE(UnitRecord, id, changeState, level, exp, grade, equippedGearId, slotKeys, unused8, unused9,
                linkedId, packedOptions, patternValues);
};

/// A piece of gear.
struct Table2Record {
  int id = 0;
  ChangeState changeState{};
  int level = 0;
  int exp = 0;
  int rank = 0;

  PROTO_MESSAGE(Table2Record, id, changeState, level, exp, rank);
};

/// A stack of items, a currency or an avatar.
struct ItemRecord {
  int id = 0;
  ChangeState changeState{};
  int count = 0;

  PROTO_MESSAGE(ItemRecord, id, changeState, count);
};

/// An item that is kept on its own rather than stacked.
struct Table4Record {
  std::string id;
  ChangeState changeState{};
  int templateId = 0;
  int valueA = 0;
  int valueB = 0;
  int category = 0;

  PROTO_MESSAGE(Table4Record, id, changeState, templateId, valueA, valueB, category);
};

/// A row that the server keeps and sends without interpreting it.
struct Table5Record {
  std::string id;
  ChangeState changeState{};
  int valueC = 0;
  int valueA = 0;
  int valueB = 0;
  std::string text;

  PROTO_MESSAGE(Table5Record, id, changeState, valueC, valueA, valueB, text);
};

/// A row that the server keeps and sends without interpreting it.
struct Table6Record {
  int id = 0;
  ChangeState changeState{};
  int valueC = 0;
  int valueA = 0;
  int valueB = 0;
  int64_t longValue = 0;

  PROTO_MESSAGE(Table6Record, id, changeState, valueC, valueA, valueB, longValue);
};

/// The player's progress in a chapter, and when the chapter is open.
struct Table7Record {
  int id = 0;
  ChangeState changeState{};
  int starTotal = 0;
  int claimedTiers = 0;  ///< Bit i stands for tier i.
  std::string unused5;
  std::string pictureUrl;
  DateTime openFrom;
  DateTime openUntil;
  bool seen = false;

  bool HasFlag(int mask) const { return (claimedTiers & mask) != 0; }

  PROTO_MESSAGE(Table7Record, id, changeState, starTotal, claimedTiers, unused5, pictureUrl, openFrom,
                openUntil, seen);
};

/// A cleared stage.
struct Table8Record {
  int id = 0;
  ChangeState changeState{};
  bool unused3 = false;
  int objectiveMask = 0;  ///< Bit i stands for the stage's i-th objective.
  int64_t unused5 = 0;

  bool HasFlag(int mask) const { return (objectiveMask & mask) != 0; }

  PROTO_MESSAGE(Table8Record, id, changeState, unused3, objectiveMask, unused5);
};

/// The characters of a party; 0 is an empty slot.
struct PartyRecord {
  int id = 0;
  ChangeState changeState{};
  int slot1 = 0;
  int slot2 = 0;
  int slot3 = 0;
  int slot4 = 0;

  std::array<int, kPartySize> Slots() const { return {slot1, slot2, slot3, slot4}; }

  PROTO_MESSAGE(PartyRecord, id, changeState, slot1, slot2, slot3, slot4);
};

/// An outfit that the player owns.
struct Table10Record {
  int id = 0;
  ChangeState changeState{};

  PROTO_MESSAGE(Table10Record, id, changeState);
};

struct QuestRecord {
  int id = 0;
  ChangeState changeState{};
  int progress = 0;
  QuestState state{};

  PROTO_MESSAGE(QuestRecord, id, changeState, progress, state);
};

struct ShopRecord {
  int id = 0;
  ChangeState changeState{};
  bool timed = false;
  DateTime start;
  DateTime end;
  IntMap boughtById;     ///< Goods row to the amount bought, from the last slot down to slot 1.
  int refreshCount = 0;  ///< Restocks today, or merchant switches.

  PROTO_MESSAGE(ShopRecord, id, changeState, timed, start, end, boughtById, refreshCount);
};

/// The state of a store product.
struct MissionRecord {
  int id = 0;
  ChangeState changeState{};
  int used = 0;
  DateTime since;

  PROTO_MESSAGE(MissionRecord, id, changeState, used, since);
};

struct TimedEventTaskRecord {
  int id = 0;
  int state = 0;

  PROTO_MESSAGE(TimedEventTaskRecord, id, state);
};

struct TimedEventRecord {
  int id = 0;
  ChangeState changeState{};
  DateTime start;
  DateTime end;
  int64_t points = 0;
  OrderedMap<int, TimedEventTaskRecord> tasks;
  int state = 0;
  int level = 0;
  int levelPoints = 0;
  int unlockRowId = 0;

  PROTO_MESSAGE(TimedEventRecord, id, changeState, start, end, points, tasks, state, level, levelPoints,
                unlockRowId);
};

/// Something that the player is shown as received.
struct NoticeRecord {
  int id = 0;
  int unused2 = 0;
  int count = 0;
  RewardSource noticeKind{};
  std::string textKey;
  int originId = 0;  ///< The box that it came out of, or 0.

  PROTO_MESSAGE(NoticeRecord, id, unused2, count, noticeKind, textKey, originId);
};

struct MailRecord {
  int kind = 0;
  int textId = 0;
  std::string extraText;
  int subjectId = 0;
  int sourceId = 0;
  DateTime receivedAt;  ///< Stamped by the client.

  PROTO_MESSAGE(MailRecord, kind, textId, extraText, subjectId, sourceId, receivedAt);
};

struct PlayerSummary {
  std::string playerId;
  int summaryValueC = 0;
  int level = 0;
  int exp = 0;
  int summaryValueA = 0;
  int summaryValueB = 0;
  int selectedItemId = 0;  ///< The avatar.
  std::string displayName;
  int64_t summaryValueD = 0;
  int counter9 = 0;
  int counter10 = 0;
  int counter13 = 0;  ///< Days signed in.
  int counter14 = 0;  ///< Day of the last sign-in milestone claimed.
  int counter15 = 0;  ///< What is left of the daily limit.
  int counter16 = 0;
  int counter18 = 0;

  PROTO_MESSAGE(PlayerSummary, playerId, summaryValueC, level, exp, summaryValueA, summaryValueB,
                selectedItemId, displayName, summaryValueD, counter9, counter10, counter13, counter14,
                counter15, counter16, counter18);
};

/// The dates of an event window.
struct WindowInfoMessage {
  int id = 0;
  int status = 0;
  DateTime startTime;
  DateTime endTime;
  DateTime secondStart;
  DateTime secondEnd;
  DateTime closeTime;

  PROTO_MESSAGE(WindowInfoMessage, id, status, startTime, endTime, secondStart, secondEnd, closeTime);
};

}  // namespace rules
