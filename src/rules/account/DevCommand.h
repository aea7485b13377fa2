#pragma once

#include <cstdint>

namespace rules {

/// What a developer command does, and with which of its values.
enum class DevCommandType : int32_t {
  CompleteProduct = 1,  ///< Product.
  GrantEverything = 7,
  SetPlayerLevel = 8,  ///< Level.
  Ignored10 = 10,
  Ignored11 = 11,
  MarkAllGuides = 13,
  ClearMainStages = 14,
  MaxGearLevels = 17,
  GrantTokens = 20,  ///< Count.
  MaxGear = 22,
  AddSignInDays = 23,      ///< Days.
  RecountQuests = 52,      ///< Condition kind.
  SetSettingDefault = 53,  ///< Value.
  ForgetGuides = 54,
  ForgetClientSetting = 55,
  RenewRunSeason = 58,
  AddItem = 100,  ///< Item, change.
  AddGear = 101,  ///< Gear, times.
  UnlockDifficulties = 102,
};

struct DevCommand {
  DevCommandType type{};
  int64_t id = 0;  ///< With any other type: a product to complete.
  int value = 0;
  int value2 = 0;
};

}  // namespace rules
