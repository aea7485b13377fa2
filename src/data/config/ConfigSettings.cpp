#include "data/config/ConfigSettings.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "data/config/ConfigStore.h"
#include "rules/util/ParseUtil.h"

namespace rules {
namespace {

struct NumberSetting {
  int ConfigSettings::* member;
  std::string_view key;
  int fallback;
};

constexpr NumberSetting kNumberSettings[] = {
    {&ConfigSettings::startLevel, ConfigKey::NewPlayerValueE, 1},
    {&ConfigSettings::startSelectedItemId, ConfigKey::NewPlayerValueA, 18100000},
    {&ConfigSettings::startCurrency1, ConfigKey::NewPlayerValueB, 0},
    {&ConfigSettings::startCurrency2, ConfigKey::NewPlayerValueC, 0},
    {&ConfigSettings::startCurrency7, ConfigKey::NewPlayerValueD, 0},
    {&ConfigSettings::startEnergy, ConfigKey::NewPlayerValueF, 100},
    {&ConfigSettings::maxUnitRank, ConfigKey::RuntimeValueA, 10},
    {&ConfigSettings::maxUnitStars, ConfigKey::RuntimeValueB, 5},
    {&ConfigSettings::runtimeValueC, ConfigKey::RuntimeValueC, 100},
    {&ConfigSettings::maxCharacterLevel, ConfigKey::RuntimeValueD, 60},
    {&ConfigSettings::missionBatchSize, ConfigKey::RuntimeValueE, 3},
    {&ConfigSettings::handlerCostItemId, ConfigKey::ConditionIdB, 43220101},
    {&ConfigSettings::dailyLimit, ConfigKey::FlushLimit, 20},

    {&ConfigSettings::settingA, "SettingA", 10},
    {&ConfigSettings::settingB, "SettingB", 40},
    {&ConfigSettings::settingC, "SettingC", 10},
    {&ConfigSettings::settingD, "SettingD", 3},
    {&ConfigSettings::settingE, "SettingE", 8},
    {&ConfigSettings::settingF, "SettingF", 8},
    {&ConfigSettings::settingG, "SettingG", 2},
    {&ConfigSettings::settingH, "SettingH", 2},
    {&ConfigSettings::settingI, "SettingI", 30},
    {&ConfigSettings::settingJ, "SettingJ", 10},
    {&ConfigSettings::settingK, "SettingK", 100},
    {&ConfigSettings::settingL, "SettingL", 200},
    {&ConfigSettings::settingM, "SettingM", 5},
    {&ConfigSettings::settingN, "SettingN", 8},
    {&ConfigSettings::settingO, "SettingO", 200},
    {&ConfigSettings::settingP, "SettingP", 5},
    {&ConfigSettings::settingQ, "SettingQ", 100},
    {&ConfigSettings::settingR, "SettingR", 3},
    {&ConfigSettings::linkedIdA, "LinkedIdA", 92000009},
    {&ConfigSettings::linkedIdB, "LinkedIdB", 92000007},
    {&ConfigSettings::linkedIdC, "LinkedIdC", 92000008},
    {&ConfigSettings::linkedIdD, "LinkedIdD", 92000010},
    {&ConfigSettings::linkedIdE, "LinkedIdE", 92010147},
    {&ConfigSettings::linkedIdF, "LinkedIdF", 92010146},
    {&ConfigSettings::linkedIdG, "LinkedIdG", 92010147},
    {&ConfigSettings::linkedIdH, "LinkedIdH", 21601000},
    {&ConfigSettings::conditionIdA, "ConditionIdA", 43000010},
    {&ConfigSettings::constantRowId, "ConstantRowId", 94940800},
    {&ConfigSettings::limitA, "LimitA", 100},
    {&ConfigSettings::limitB, "LimitB", 150},
    {&ConfigSettings::limitC, "LimitC", 100},
    {&ConfigSettings::limitD, "LimitD", 100},
    {&ConfigSettings::limitE, "LimitE", 1000},
    {&ConfigSettings::limitF, "LimitF", 500},
    {&ConfigSettings::limitG, "LimitG", 9999},
    {&ConfigSettings::limitH, "LimitH", 3},
    {&ConfigSettings::limitI, "LimitI", 100},
    {&ConfigSettings::limitJ, "LimitJ", 100},
};

IntMap ParsePairMap(std::string_view text) { return ParseUtil::ParseIntKeyedDictionary<int>(text, '|', '*'); }

void ReadNewPlayer(const ConfigStore& config, ConfigSettings& settings) {
  settings.startUnits = config.GetConstant<std::vector<int>>(ConfigKey::NewPlayerQuad,
                                                             {40000101, 40000201, 40000301, 40000401});
  settings.startItems = ParsePairMap(config.GetConstant<std::string>(ConfigKey::NewPlayerPairs, ""));
  settings.startItemsByKind = config.GetConstant<IntGroups>(ConfigKey::NewPlayerGroups, {});
}

void ReadEnergy(const ConfigStore& config, ConfigSettings& settings) {
  settings.intervalTicks = config.GetConstant(ConfigKey::IntervalSeconds, 60) * TimeSpan::kTicksPerSecond;

  const auto exchange =
      ParseUtil::ParseTypedList<int>(config.GetConstantText(ConfigKey::ExchangePair, ""), '*');
  const bool given = exchange.size() == 2 && exchange[0] != 0;
  settings.energyPurchasePrice = given ? exchange[0] : 1;
  settings.energyPurchaseAmount = given ? exchange[1] : 100;
}

/// The text is "level|days|date".
void ReadSchedule(int entryKey, std::string_view text, ConfigSettings& settings) {
  const auto parts = ParseUtil::SplitNonEmpty(text, '|');
  if (parts.size() == 3) {
    const auto level = TryParseInt(parts[0]);
    const auto days = TryParseInt(parts[1]);
    const auto start = DateTime::TryParse(parts[2]);
    // Out of everybody's reach, unless all of it can be read.
    settings.scheduleFirstValue = INT_MAX;
    if (level && days && start) {
      settings.scheduleEntryKey = entryKey;
      settings.scheduleFirstValue = *level;
      settings.scheduleSecondValue = *days;
      settings.scheduleStart = *start;
      return;
    }
  }
  Log::Error("Setting {} is not of the form level|days|date", entryKey);
}

void ReadSpare(const ConfigStore& config, SpareSettings& settings) {
  settings.ratioSetting = config.GetConstant("RatioSetting", 0.75);
  settings.pairMapA = ParsePairMap(config.GetConstant<std::string>("PairMapA", ""));
  settings.pairMapB = ParsePairMap(config.GetConstant<std::string>("PairMapB", ""));
  settings.pairMapC = ParsePairMap(config.GetConstantText("PairMapC", ""));
  settings.pairMapD = ParsePairMap(config.GetConstantText("PairMapD", ""));
  settings.plainText = config.GetConstantText("PlainText", "");

  int position = 0;
  for (const auto& group :
       ParseUtil::ParseNestedList<int>(config.GetConstant<std::string>("IndexedPairs", ""))) {
    ++position;
    if (group.size() >= 2) settings.indexedPairs.Set(position, {group[0], group[1]});
  }
}

}  // namespace

ConfigSettings ConfigSettings::Read(const ConfigStore& config) {
  ConfigSettings settings;
  for (const auto& [member, key, fallback] : kNumberSettings)
    settings.*member = config.GetConstant(key, fallback);
  settings.answerValueMap = config.GetConstant<IntMap>(ConfigKey::FlushPairMap, {});
  ReadNewPlayer(config, settings);
  ReadEnergy(config, settings);
  ReadSpare(config, settings);
  for (const auto& [entryKey, row] : config.Table<SettingRow>()) {
    if (row.key == ConfigKey::Schedule) ReadSchedule(entryKey, row.valueText, settings);
  }
  return settings;
}

}  // namespace rules
