#pragma once

/// The negative keys of an answer's `values`; positive keys are row ids. They last for one answer, and have
/// nothing to do with the account's stored counters of the same number.
namespace rules::AnswerFlag {

enum : int {
  // How much each currency changed during the request.
  PremiumDelta = -1,
  EnergyDelta = -2,
  RewardCurrencyDelta = -3,
  Currency4Delta = -4,
  Currency5Delta = -5,
  Currency8Delta = -6,
  Currency7Delta = -7,
  Currency18Delta = -35,

  ExpGained = -8,
  LevelsGained = -26,
  PlayerExp = -11,
  PlayerLevel = -12,
  SignInDays = -13,
  ClaimedSignInDay = -14,
  SecondsToEnergy = -28,
  CountedCurrency = -36,
  UnlockedDifficulty = -38,
  Difficulty = -39,  ///< Of the run; 0 when there is none.

  // These say something by being present.
  FullState = -20,
  Refresh = -22,  ///< The answer lists the open chapters and stages.
  EventsStale = -23,
  Summary = -33,

  // In every answer.
  Table5Count = -27,
  MonthlyTotal = -31,
  ClientSetting = -32,

  // The client takes these over when it meets them; the in-process server never sends them.
  Counter9 = -9,
  Counter10 = -10,
  Counter15 = -15,
  Counter16 = -16,
  Counter17 = -17,
  Counter18 = -18,
  Counter19 = -19,
  Counter29 = -29,
  Counter30 = -30,
  Counter34 = -34,
};

}  // namespace rules::AnswerFlag
