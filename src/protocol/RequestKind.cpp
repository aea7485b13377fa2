/*
 * Turns a request kind into readable text. A kind with a name of its own gives that name, a spare
 * one gives "Spare" and its number, and a value without an enumerator gives the bare number. So 2
 * becomes "Login", 9 becomes "Spare9" and 3 becomes "3". The function keeps no state and has a
 * result for any value the enum's 16 bits can hold.
 */
#include "protocol/RequestKind.h"

namespace rules {

std::string ToString(RequestKind kind) {
  using enum RequestKind;
  // There is no default label on purpose of coverage: a compiler that warns about unhandled
  // enumerators can then point to one that was added to the header but not here. A default would
  // silence that warning, and the new kind would quietly come out as a number.
  switch (kind) {
    // The compiler checks the label but not the string beside it. After renaming an enumerator,
    // change both, or the text keeps the old name.
    case None: return "None";
    case KeepAlive: return "KeepAlive";
    case Login: return "Login";
    case GetTimedEvents: return "GetTimedEvents";
    case Rename: return "Rename";
    case FeedUnitExp: return "FeedUnitExp";
    case AcknowledgeProduct: return "AcknowledgeProduct";
    case GetChapterStages: return "GetChapterStages";
    case ClaimChapterMilestone: return "ClaimChapterMilestone";
    case StartStageBattle: return "StartStageBattle";
    case EndBattle: return "EndBattle";
    case GetParties: return "GetParties";
    case SaveParty: return "SaveParty";
    case RankUpGear: return "RankUpGear";
    case BuyOutfit: return "BuyOutfit";
    case WearOutfit: return "WearOutfit";
    case ObtainGear: return "ObtainGear";
    case EquipGear: return "EquipGear";
    case ExchangeItem: return "ExchangeItem";
    case ClaimQuestReward: return "ClaimQuestReward";
    case SetAvatar: return "SetAvatar";
    case GetShops: return "GetShops";
    case BuyFromShop: return "BuyFromShop";
    case UseItem: return "UseItem";
    case RefillStamina: return "RefillStamina";
    case DailySignIn: return "DailySignIn";
    case ClaimSignInMilestone: return "ClaimSignInMilestone";
    case StampDay: return "StampDay";
    case StartOtherStageBattle: return "StartOtherStageBattle";
    case SetClientSetting: return "SetClientSetting";
    case GetStronghold: return "GetStronghold";
    case GetLeagueSecondaryRanking: return "GetLeagueSecondaryRanking";
    case GetLeagueGroup: return "GetLeagueGroup";
    case GetLeagueOverallRanking: return "GetLeagueOverallRanking";
    case StartStrongholdBattle: return "StartStrongholdBattle";
    case MarkGuidesDone: return "MarkGuidesDone";
    case UseItemOther: return "UseItemOther";
    case ClaimTimedEventStep: return "ClaimTimedEventStep";
    case RestockShop: return "RestockShop";
    case ClaimTimedEventTask: return "ClaimTimedEventTask";
    case RefreshRun: return "RefreshRun";
    case StartRun: return "StartRun";
    case ChooseRunOption: return "ChooseRunOption";
    case StartRunBattle: return "StartRunBattle";
    case ClaimRunReward: return "ClaimRunReward";
    case ResetGearRank: return "ResetGearRank";
    case SwapRunSlots: return "SwapRunSlots";
    case SaveUnitOptions: return "SaveUnitOptions";
    case RerollRunOptions: return "RerollRunOptions";
    case MarkChapterSeen: return "MarkChapterSeen";
    case StartTargetedRunBattle: return "StartTargetedRunBattle";
    case StartStrongholdBattleById: return "StartStrongholdBattleById";
    case RollItemContents: return "RollItemContents";
    case RedeemItemContents: return "RedeemItemContents";
    case LevelUpGear: return "LevelUpGear";
    case ClaimPassRewards: return "ClaimPassRewards";
    case BuyPassLevel: return "BuyPassLevel";
    case ResetStronghold: return "ResetStronghold";
    case GetBattleLog: return "GetBattleLog";
    case CastDailyVote: return "CastDailyVote";
    case GetVoteCounts: return "GetVoteCounts";
    case CastTicketVote: return "CastTicketVote";
    case GetCandidateRanking: return "GetCandidateRanking";
    case GetSupporterRanking: return "GetSupporterRanking";
    case GetVoterRanking: return "GetVoterRanking";
    case SubmitQuitPhrase: return "SubmitQuitPhrase";
    case SelectRunDifficulty: return "SelectRunDifficulty";
    case MarkSeen: return "MarkSeen";
    case DevCommand: return "DevCommand";

    // The spare kinds share one return because each is named after its own value: Spare104 is 104,
    // so the prefix and the number rebuild the name. A spare whose name and value differ would
    // come out wrong here and needs a case of its own.
    case Spare9:
    case Spare11:
    case Spare17:
    case Spare21:
    case Spare26:
    case Spare28:
    case Spare34:
    case Spare39:
    case Spare43:
    case Spare44:
    case Spare45:
    case Spare46:
    case Spare50:
    case Spare55:
    case Spare56:
    case Spare60:
    case Spare61:
    case Spare62:
    case Spare63:
    case Spare64:
    case Spare65:
    case Spare66:
    case Spare72:
    case Spare79:
    case Spare104:
    case Spare105:
    case Spare106:
    case Spare108:
    case Spare110:
    case Spare128:
    case Spare129:
    case Spare130:
    case Spare131:
    case Spare132: return "Spare" + std::to_string(static_cast<int>(kind));
  }
  // Reached when the value matches no enumerator, which a cast from a plain number can produce,
  // since the enum may hold any uint16_t. The number keeps such a kind recognizable.
  return std::to_string(static_cast<int>(kind));
}

}  // namespace rules
