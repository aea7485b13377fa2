#pragma once

#include <string>
#include <vector>

#include "data/config/rows/ConfigRow.h"
#include "data/config/rows/QuestCondition.h"
#include "protocol/Records.h"

namespace rules {

enum class WindowKind : int32_t { Chapter = 1, Shop = 2, Quest = 8, Product = 10, DailyQuests = 14 };

enum class OfferKind : int32_t { Always = 0, WhileOwned = 2, WhileNotOwned = 3 };

/// One thing that an event window opens.
struct Table01Row : ConfigRowOf<ConfigTableId::EventEntry> {
  int activityId = 0;  ///< The window.
  int unused3 = 0;
  int targetId = 0;  ///< A chapter, shop, quest or product, by the window's kind.
  int unused5 = 0;
  int unused6 = 0;
  int unused7 = 0;
  IntMap unused8;

  PROTO_MESSAGE(Table01Row, id, activityId, unused3, targetId, unused5, unused6, unused7, unused8);
};
using EventEntryRow = Table01Row;

/// A span of dates, both ends included, in which its entries are open.
struct Table02Row : ConfigRowOf<ConfigTableId::EventWindow> {
  WindowKind kind{};
  OfferKind offerKind{};  ///< Ties a shop to owning `offerTargetId`.
  int offerTargetId = 0;
  DateTime startTime;
  DateTime endTime;
  DateTime secondStart;  ///< In the second window a chapter is listed but cannot be entered.
  DateTime secondEnd;
  ChannelMap channels;
  int offerCount = 0;
  IntMap linkMap;  ///< Granting one of the keys tells the client that its events are stale.

  bool IsInFirstWindow(DateTime time) const { return startTime <= time && time <= endTime; }
  bool IsInSecondWindow(DateTime time) const { return secondStart <= time && time <= secondEnd; }
  bool IsInAnyWindow(DateTime time) const { return IsInSecondWindow(time) || IsInFirstWindow(time); }
  WindowInfoMessage ToWindowInfo() const {
    return {id, 0, startTime, endTime, secondStart, secondEnd, endTime};
  }

  PROTO_MESSAGE(Table02Row, id, kind, offerKind, offerTargetId, startTime, endTime, secondStart, secondEnd,
                channels, offerCount, linkMap);
};
using EventWindowRow = Table02Row;

enum class QuestCategory : int32_t {
  Daily = 1,  ///< Available only on the days when it is drawn.
  Shared = 2,
  Event = 3,
  Windowed = 8,
  Milestone = 100,
  Achievement = 102,  ///< Mirrored in the store's achievements.
};

/// What unlocks a quest. As a closing condition, it must not have come about yet.
enum class ConditionType : int32_t { Always = 0, PlayerLevel = 1, QuestReached = 2, StageCleared = 3 };

enum class ResetPeriod : int32_t { Never = 0, Daily = 1, Weekly = 2, Monthly = 3 };

struct Table03Row : ConfigRowOf<ConfigTableId::IdSet> {
  std::vector<int> memberIds;

  PROTO_MESSAGE(Table03Row, id, memberIds);
};
using IdSetRow = Table03Row;

/// A tutorial group that can be remembered as done.
struct Table19Row : ConfigRowOf<ConfigTableId::GuideMark> {
  PROTO_MESSAGE(Table19Row, id);
};
using GuideMarkRow = Table19Row;

/// QuestCondition says which of the parameters each kind of quest reads.
struct Table28Row : ConfigRowOf<ConfigTableId::Quest> {
  IntMap rewards;
  QuestCategory category{};
  QuestCondition conditionKind{};
  int conditionKey = 0;
  int targetCount = 0;
  int targetId = 0;
  int paramA = 0;
  int paramB = 0;
  ConditionType unlockType{};
  int unlockValue = 0;
  ConditionType closeType{};
  int closeValue = 0;
  int weight = 0;       ///< In the daily draw.
  bool listed = false;  ///< Recounted from what the player owns at each sign-in.
  ChannelMap channels;
  ResetPeriod resetPeriod{};
  bool unused18 = false;
  int paramC = 0;
  int paramD = 0;
  std::vector<int> idList;

  PROTO_MESSAGE(Table28Row, id, rewards, category, conditionKind, conditionKey, targetCount, targetId, paramA,
                paramB, unlockType, unlockValue, closeType, closeValue, weight, listed, channels, resetPeriod,
                unused18, paramC, paramD, idList);
};
using QuestRow = Table28Row;

struct Table37Row : ConfigRowOf<ConfigTableId::SignInReward> {
  int order = 0;  ///< The day.
  IntMap dailyRewards;
  IntMap requirements;  ///< The rewards of the milestone; empty on an ordinary day.

  PROTO_MESSAGE(Table37Row, id, order, dailyRewards, requirements);
};
using SignInRewardRow = Table37Row;

/// A setting; see ConfigSettings.
struct Table40Row : ConfigRowOf<ConfigTableId::Setting> {
  std::string key;
  std::string valueText;

  PROTO_MESSAGE(Table40Row, id, key, valueText);
};
using SettingRow = Table40Row;

}  // namespace rules
