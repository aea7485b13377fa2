#pragma once

/// The negative keys of an account's counter table; positive keys are configuration ids. They are stored, and
/// have nothing to do with the answer flags of the same number.
namespace rules::CounterKey {

enum : int {
  BoxesOpened = -5,
  Defeats = -6,
  BossKills = -8,
  Class1Kills = -9,
  Class2Kills = -10,
  Class3Kills = -11,
  ClaimedSignInDay = -14,
  LastSignIn = -15,  ///< Ticks.
  SignInDays = -16,
  GearObtained = -18,
  EnergyRefills = -19,
  StageStarts = -20,
  SummaryA = -25,
  SummarySetting = -26,
  DailyUsed = -27,
  SummaryB = -28,
  EnergyStamp = -30,   ///< The ticks up to which energy has been regenerated.
  DayStamp = -31,      ///< A day index.
  Merchant = -33,      ///< See Shops.cpp.
  LastRollover = -34,  ///< A day index.
  MonthlyTotal = -36,
  ClientSetting = -37,
  CountedCurrency = -39,
  CappedObtains = -42,  ///< Entries: item to the amount that tiered boxes gave.
  SeenIds = -43,        ///< Entries: help pages and videos.
  RunSkillIds = -44,    ///< Entries: passives and traits.
  Rerolls = -45,        ///< In `int1`.
};

}  // namespace rules::CounterKey
