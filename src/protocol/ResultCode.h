#pragma once

#include <cstdint>

namespace rules {

/// How a request ended. Every refusal is also the id of the text that the player is shown.
enum class ResultCode : int32_t {
  Ok = 0,
  UnknownId = 80150015,
  LimitReached = 80150016,
  AlreadyClaimed = 80150017,
  NoSuchReward = 80150018,
  CharacterNotOwned = 80150020,
  InvalidRequest = 80150022,
  GearNotOwned = 80150023,
  NotEnoughItems = 80150025,
  WrongItemType = 80150026,
  PlayerLevelTooLow = 80150029,
  NotEnoughGold = 80150031,
  NotEnoughPremium = 80150032,
  NotEnoughCurrency4 = 80150033,
  NotEnoughCurrency5 = 80150034,
  NoParty = 80150036,
  ChapterLocked = 80150037,
  PaymentFailed = 80150039,
  OperationFailed = 80150040,
  NotFound = 80150047,
  PreviousStageNotCleared = 80150049,
  NotEnoughStars = 80150052,
  CharacterLevelTooLow = 80150053,
  CharacterGradeTooLow = 80150054,  ///< Also: the character is at the level cap of its grade.
  NotEnoughEnergy = 80150061,
  ChapterClosed = 80150064,
  OutfitUnavailable = 80150072,
  BundleGearOwned = 80150080,
  BundleOutfitOwned = 80150082,
  GearNeedsCharacter = 80150086,
  GearAtTopRank = 80190016,
  GearAtFirstRank = 80190038,
  PurchasesUnreadable = 80260018,
  GoodsUnavailable = 80320035,
  ShopExpired = 80321008,
  SaveFailed = 80990000,   ///< Its changes could not be written; they wait for the next request that can be.
  NameIsFixed = 80990950,  ///< The rules take no new names.
};

constexpr bool IsRefusal(ResultCode code) { return code != ResultCode::Ok; }

constexpr int TextIdOf(ResultCode code) { return static_cast<int>(code); }

}  // namespace rules
