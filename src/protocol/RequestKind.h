#pragma once

#include <cstdint>
#include <string>

namespace rules {

/// What a request asks for, with the fields of the message that it reads.
enum class RequestKind : uint16_t {
  None = 0,  ///< Marks an answer that nobody asked for.
  KeepAlive = 1,
  Login = 2,  ///< Answered with the whole state of the player.
  GetTimedEvents = 6,
  Rename = 7,                  ///< text: the name.
  FeedUnitExp = 10,            ///< arg1: character; values: item to count.
  AcknowledgeProduct = 15,     ///< arg1: product.
  GetChapterStages = 19,       ///< arg1: chapter.
  ClaimChapterMilestone = 20,  ///< arg1: chapter; arg2: tier index.
  StartStageBattle = 22,       ///< arg1: chapter; arg2: stage.
  EndBattle = 23,              ///< report.
  GetParties = 24,
  SaveParty = 25,         ///< arg1: party; arg2 to arg5: characters.
  RankUpGear = 27,        ///< arg1: gear.
  BuyOutfit = 36,         ///< arg1: outfit.
  WearOutfit = 37,        ///< arg1: outfit.
  ObtainGear = 40,        ///< arg1: gear.
  EquipGear = 41,         ///< arg1: gear.
  ExchangeItem = 42,      ///< arg1: item; arg2: count.
  ClaimQuestReward = 48,  ///< arg1: quest.
  SetAvatar = 49,         ///< arg1: avatar.
  GetShops = 51,
  BuyFromShop = 52,    ///< arg1: shop; arg2: slot, from 1; arg3: count.
  UseItem = 53,        ///< arg1: box; arg2: 1 or 5.
  RefillStamina = 54,  ///< arg1: refill item, or 0 to buy.
  DailySignIn = 57,
  ClaimSignInMilestone = 58,  ///< arg1: milestone row.
  StampDay = 59,
  StartOtherStageBattle = 67,
  SetClientSetting = 68,  ///< arg1: counter key; arg2: value.
  GetStronghold = 69,     ///< text: player id.
  GetLeagueSecondaryRanking = 71,
  GetLeagueGroup = 73,
  GetLeagueOverallRanking = 74,
  StartStrongholdBattle = 75,
  MarkGuidesDone = 78,  ///< values: guide group to 1.
  UseItemOther = 80,
  ClaimTimedEventStep = 91,  ///< arg1: step.
  RestockShop = 92,          ///< arg1: shop. The answer names a new merchant in arg5.
  ClaimTimedEventTask = 93,  ///< arg1: task.
  RefreshRun = 94,
  StartRun = 95,
  ChooseRunOption = 96,  ///< arg1: position of the choice.
  StartRunBattle = 97,
  ClaimRunReward = 98,
  ResetGearRank = 99,     ///< arg1: gear.
  SwapRunSlots = 100,     ///< arg1: from; arg2: to.
  SaveUnitOptions = 101,  ///< arg1: character; arg2: group; arg3 to arg5: options.
  RerollRunOptions = 102,
  MarkChapterSeen = 103,         ///< arg1: chapter.
  StartTargetedRunBattle = 107,  ///< arg1: target.
  StartStrongholdBattleById = 109,
  RollItemContents = 111,    ///< arg1: roll ticket.
  RedeemItemContents = 112,  ///< arg1: roll ticket.
  LevelUpGear = 123,         ///< arg1: gear; values: material to count.
  ClaimPassRewards = 124,    ///< arg1: timed event; arg2: level row or 0.
  BuyPassLevel = 125,        ///< arg1: timed event.
  ResetStronghold = 126,
  GetBattleLog = 127,
  CastDailyVote = 133,  ///< arg1: candidate.
  GetVoteCounts = 134,
  CastTicketVote = 135,  ///< arg1: candidate; arg2: tickets.
  GetCandidateRanking = 136,
  GetSupporterRanking = 137,
  GetVoterRanking = 138,
  SubmitQuitPhrase = 139,
  SelectRunDifficulty = 141,  ///< arg1: difficulty.
  MarkSeen = 142,             ///< arg1: help page or video.
  DevCommand = 143,           ///< arg3: command; arg1, arg2, longArg: its arguments.

  // The client can build these, but they mean nothing to the server.
  Spare9 = 9,
  Spare11 = 11,
  Spare17 = 17,
  Spare21 = 21,
  Spare26 = 26,
  Spare28 = 28,
  Spare34 = 34,
  Spare39 = 39,
  Spare43 = 43,
  Spare44 = 44,
  Spare45 = 45,
  Spare46 = 46,
  Spare50 = 50,
  Spare55 = 55,
  Spare56 = 56,
  Spare60 = 60,
  Spare61 = 61,
  Spare62 = 62,
  Spare63 = 63,
  Spare64 = 64,
  Spare65 = 65,
  Spare66 = 66,
  Spare72 = 72,
  Spare79 = 79,
  Spare104 = 104,
  Spare105 = 105,
  Spare106 = 106,
  Spare108 = 108,
  Spare110 = 110,
  Spare128 = 128,
  Spare129 = 129,
  Spare130 = 130,
  Spare131 = 131,
  Spare132 = 132,
};

/// The enumerator's name, or the number when there is none.
std::string ToString(RequestKind kind);

}  // namespace rules
