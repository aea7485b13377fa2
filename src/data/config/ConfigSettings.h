#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/Proto.h"

namespace rules {

class ConfigStore;

using IntGroups = std::vector<std::vector<int>>;

/// The keys of the settings that the rules read. A spare setting's key is its name, capitalised.
namespace ConfigKey {
inline constexpr std::string_view NewPlayerValueE = "StartLevel";
inline constexpr std::string_view NewPlayerValueA = "StartSelectedItemId";
inline constexpr std::string_view NewPlayerValueB = "StartCurrency1";
inline constexpr std::string_view NewPlayerValueC = "StartCurrency2";
inline constexpr std::string_view NewPlayerValueD = "StartCurrency7";
inline constexpr std::string_view NewPlayerValueF = "StartEnergy";
inline constexpr std::string_view RuntimeValueA = "MaxUnitRank";
inline constexpr std::string_view RuntimeValueB = "MaxUnitStars";
inline constexpr std::string_view RuntimeValueC = "RuntimeValueC";
inline constexpr std::string_view RuntimeValueD = "MaxCharacterLevel";
inline constexpr std::string_view RuntimeValueE = "MissionBatchSize";
inline constexpr std::string_view ConditionIdB = "HandlerCostItemId";
inline constexpr std::string_view FlushLimit = "DailyLimit";
inline constexpr std::string_view NewPlayerQuad = "StartUnits";
inline constexpr std::string_view NewPlayerPairs = "StartItems";
inline constexpr std::string_view NewPlayerGroups = "StartItemsByKind";
inline constexpr std::string_view FlushPairMap = "AnswerValueMap";
inline constexpr std::string_view IntervalSeconds = "IntervalSeconds";
inline constexpr std::string_view ExchangePair = "ExchangePair";
inline constexpr std::string_view Schedule = "Schedule";
}  // namespace ConfigKey

/// Settings that the file may carry but that no rule reads.
struct SpareSettings {
  int settingA = 0, settingB = 0, settingC = 0, settingD = 0, settingE = 0, settingF = 0, settingG = 0,
      settingH = 0, settingI = 0, settingJ = 0, settingK = 0, settingL = 0, settingM = 0, settingN = 0,
      settingO = 0, settingP = 0, settingQ = 0, settingR = 0;
  int linkedIdA = 0, linkedIdB = 0, linkedIdC = 0, linkedIdD = 0, linkedIdE = 0, linkedIdF = 0, linkedIdG = 0,
      linkedIdH = 0;
  int conditionIdA = 0;
  int constantRowId = 0;
  int limitA = INT_MAX, limitB = INT_MAX, limitC = INT_MAX, limitD = INT_MAX, limitE = INT_MAX,
      limitF = INT_MAX, limitG = INT_MAX, limitH = INT_MAX, limitI = INT_MAX, limitJ = INT_MAX;
  double ratioSetting = 0;
  IntMap pairMapA, pairMapB, pairMapC, pairMapD;
  OrderedMap<int, std::pair<int, int>> indexedPairs;  ///< By position, from 1.
  std::string plainText;
  int reservedValue = 0;
};

/// The rows of the settings table, converted. ConfigSettings.cpp has the defaults.
struct ConfigSettings : SpareSettings {
  static ConfigSettings Read(const ConfigStore& config);

  // A new player.
  int startLevel = 0;
  int startSelectedItemId = 0;  ///< The first avatar.
  int startCurrency1 = 0;       ///< The reward currency.
  int startCurrency2 = 0;       ///< The premium currency.
  int startCurrency7 = 0;
  int startEnergy = 0;
  std::vector<int> startUnits;  ///< Gear; its characters form the first party.
  IntMap startItems;
  IntGroups startItemsByKind;  ///< Pairs of item type and count.

  int maxUnitRank = 0;    ///< The highest level of gear.
  int maxUnitStars = 0;   ///< The highest rank of gear.
  int runtimeValueC = 0;  ///< The highest player level.
  int maxCharacterLevel = 0;
  int missionBatchSize = 0;   ///< Daily quests drawn each day.
  int handlerCostItemId = 0;  ///< The item that resets a gear's rank.
  int dailyLimit = 0;
  int64_t intervalTicks = 0;  ///< The time that one point of energy takes.
  int energyPurchasePrice = 0;
  int energyPurchaseAmount = 0;
  IntMap answerValueMap;  ///< Goes into the values of every answer.

  // Who counts as a returning player.
  int scheduleEntryKey = 0;     ///< The counter that marks one.
  int scheduleFirstValue = 0;   ///< Least level.
  int scheduleSecondValue = 0;  ///< Least days away.
  DateTime scheduleStart;       ///< The account must be no younger.
};

}  // namespace rules
