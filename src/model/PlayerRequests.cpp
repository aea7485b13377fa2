/*
 * Turns the player's actions into `GameMessage` objects and hands them to the `RequestChannel`.
 * The request functions return nothing: an answer comes back through listeners, as `LoginManager`
 * shows for the sign-in. Ids, counts and ranges are passed on as given, without a check here.
 * Integers go into the message by position, so two that are swapped still compile but change the
 * meaning. A few requests also read shared state, `UiState` or the client's identity, at the
 * moment of the call.
 */
#include "model/PlayerRequests.h"

#include "core/UiState.h"
#include "core/root/GameRoot.h"
#include "engine/application/Application.h"
#include "model/RequestChannel.h"
#include "protocol/GameMessage.h"

namespace game::PlayerRequests {
namespace {

/// The account's counter that holds the client's setting.
constexpr int kClientSettingKey = -37;

// The single way to the channel for all the requests below. The message is moved along, so a
// caller must not use it afterwards.
void Send(GameMessage request) { RequestChannel::Instance()->Send(std::move(request)); }

// For kinds whose one argument is a text. The integer arguments are left as the constructor sets
// them.
void SendText(RequestKind kind, std::string text) {
  GameMessage request(kind);
  request.text = std::move(text);
  Send(std::move(request));
}

// The value goes into `longArg`, apart from the integers that other requests give to the
// constructor.
void SendLong(RequestKind kind, int64_t value) {
  GameMessage request(kind);
  request.longArg = value;
  Send(std::move(request));
}

// The caller has already set the kind and any integer argument; the map is added whole. An empty
// map is sent too.
void SendValues(GameMessage request, const OrderedMap<int, int>& values) {
  request.values = values;
  Send(std::move(request));
}

// The target comes as a member pointer, so two battle requests can share this code while each
// reads its own field of `UiState`. That field and `requestList` must be set before the call,
// because nothing is passed in by the caller.
void SendWithRequestList(RequestKind kind, int UiState::* target) {
  const UiState& state = GameRoot::Instance().GetUiState();
  GameMessage request(kind, state.*target);
  request.longArg = state.requestList;
  Send(std::move(request));
}

// Adds who is voting: the client id in `text`, the platform account in `text2`. Whatever the
// message held in those two fields is replaced.
void SendVote(GameMessage request) {
  request.text = GameRoot::GetClientId();
  request.text2 = GameRoot::GetPlatformAccount();
  Send(std::move(request));
}

}  // namespace

// Packs a version into one number: the major from bit 24 up, the minor from bit 16, the build
// below. Version 1.2.3 gives 16777216 + 131072 + 3 = 16908291. Codes sort like the versions as
// long as the minor stays below 256 and the build below 65536; a larger part spills into the one
// above it.
int VersionCode(const Version& version) {
  return (version.major << 24) + (version.minor << 16) + version.build;
}

int VersionCode(std::string_view text) { return VersionCode(Version::Parse(text)); }

// Account

void Request2() {
  GameMessage request(RequestKind::Login);
  // The sign-in carries the device's model and no account name, which is why
  // `LoginManager::SendLogin` can do no more than log the one it gets.
  request.text = SystemInfo::DeviceModel();
  Send(std::move(request));
}

void Request7(std::string name) { SendText(RequestKind::Rename, std::move(name)); }

void Request49(int avatarId) { Send(GameMessage(RequestKind::SetAvatar, avatarId)); }

void Request54(int itemId) { Send(GameMessage(RequestKind::RefillStamina, itemId)); }

void Request57() { Send(GameMessage(RequestKind::DailySignIn)); }

void Request58(int loginRewardId) { Send(GameMessage(RequestKind::ClaimSignInMilestone, loginRewardId)); }

void Request59() { Send(GameMessage(RequestKind::StampDay)); }

// The setting is one of the account's counters, so the message names the key first and then the
// new value.
void Request68(int value) { Send(GameMessage(RequestKind::SetClientSetting, kClientSettingKey, value)); }

void Request78(const std::vector<int>& groupIds) {
  GameMessage request(RequestKind::MarkGuidesDone);
  // The keys say which groups are done, and the 1 is a mere mark. The ids 4, 7, 4 give two
  // entries, for 4 and 7. An empty list still sends a request.
  for (const int id : groupIds) request.values.Set(id, 1);
  Send(std::move(request));
}

void Request139() { Send(GameMessage(RequestKind::SubmitQuitPhrase)); }

void Request142(int rowId) { Send(GameMessage(RequestKind::MarkSeen, rowId)); }

void Request143(int command, int firstValue, int secondValue, int64_t id, std::string text) {
  // `command` is the first parameter here but the third integer of the message, after the two
  // values. Keep that order when changing either side.
  GameMessage request(RequestKind::DevCommand, firstValue, secondValue, command);
  request.longArg = id;
  request.text = std::move(text);
  Send(std::move(request));
}

// Characters and gear

void Request10(int characterId, const OrderedMap<int, int>& countsByItem) {
  // One request can feed several items: the character is the integer argument, and the map has
  // item ids as keys and amounts as values.
  SendValues(GameMessage(RequestKind::FeedUnitExp, characterId), countsByItem);
}

void Request25(int partyIndex, int first, int second, int third, int fourth) {
  // The party is saved whole: all four places are sent, so a caller that changes one must pass the
  // other three as they stand.
  Send(GameMessage(RequestKind::SaveParty, partyIndex, first, second, third, fourth));
}

void Request27(int gearId) { Send(GameMessage(RequestKind::RankUpGear, gearId)); }

void Request36(int outfitId) { Send(GameMessage(RequestKind::BuyOutfit, outfitId)); }

void Request37(int outfitId) { Send(GameMessage(RequestKind::WearOutfit, outfitId)); }

void Request40(int gearId) { Send(GameMessage(RequestKind::ObtainGear, gearId)); }

void Request41(int gearId) { Send(GameMessage(RequestKind::EquipGear, gearId)); }

void Request99(int gearId) { Send(GameMessage(RequestKind::ResetGearRank, gearId)); }

void Request101(int characterId, int group, int firstOption, int secondOption, int thirdOption) {
  // Here too the three options of a group travel together, even if just one of them has changed.
  Send(GameMessage(RequestKind::SaveUnitOptions, characterId, group, firstOption, secondOption, thirdOption));
}

void Request123(int gearId, const OrderedMap<int, int>& countsByMaterial) {
  // Laid out like `Request10`, with the gear as the integer argument and the materials as keys.
  SendValues(GameMessage(RequestKind::LevelUpGear, gearId), countsByMaterial);
}

// Chapters and battles

void Request19(int chapterId) { Send(GameMessage(RequestKind::GetChapterStages, chapterId)); }

void Request20(int chapterId, int tierIndex) {
  Send(GameMessage(RequestKind::ClaimChapterMilestone, chapterId, tierIndex));
}

void Request22(int chapterId, int stageId) {
  Send(GameMessage(RequestKind::StartStageBattle, chapterId, stageId));
}

void Request23(const rules::BattleResult& report) {
  GameMessage request(RequestKind::EndBattle);
  // The outcome travels in `report` as a copy, so the caller's record may change or go away after
  // the call.
  request.report = report;
  Send(std::move(request));
}

void Request24() { Send(GameMessage(RequestKind::GetParties)); }

void Request67() { SendWithRequestList(RequestKind::StartOtherStageBattle, &UiState::requestValue); }

void Request103(int chapterId) { Send(GameMessage(RequestKind::MarkChapterSeen, chapterId)); }

// The run

void Request94() { Send(GameMessage(RequestKind::RefreshRun)); }

void Request95() { Send(GameMessage(RequestKind::StartRun)); }

void Request96(int position) { Send(GameMessage(RequestKind::ChooseRunOption, position)); }

void Request97() { Send(GameMessage(RequestKind::StartRunBattle)); }

void Request98() { Send(GameMessage(RequestKind::ClaimRunReward)); }

void Request100(int fromSlot, int toSlot) { Send(GameMessage(RequestKind::SwapRunSlots, fromSlot, toSlot)); }

void Request102() { Send(GameMessage(RequestKind::RerollRunOptions)); }

// Like `Request67`, but the target is the selected entry: the one that is selected when this runs
// is the one that is sent.
void Request107() { SendWithRequestList(RequestKind::StartTargetedRunBattle, &UiState::selectedEntryId); }

void Request141(int difficulty) { Send(GameMessage(RequestKind::SelectRunDifficulty, difficulty)); }

// Items, shops and quests

void Request42(int itemId, int count) { Send(GameMessage(RequestKind::ExchangeItem, itemId, count)); }

void Request48(int questId) { Send(GameMessage(RequestKind::ClaimQuestReward, questId)); }

void Request51() { Send(GameMessage(RequestKind::GetShops)); }

void Request52(int shopId, int slot, int count) {
  Send(GameMessage(RequestKind::BuyFromShop, shopId, slot, count));
}

void Request53(int itemId, int uses) { Send(GameMessage(RequestKind::UseItem, itemId, uses)); }

void Request92(int shopId) { Send(GameMessage(RequestKind::RestockShop, shopId)); }

void Request111(int itemId) { Send(GameMessage(RequestKind::RollItemContents, itemId)); }

void Request112(int itemId) { Send(GameMessage(RequestKind::RedeemItemContents, itemId)); }

// Timed events

void Request6() { Send(GameMessage(RequestKind::GetTimedEvents)); }

void Request91(int stepId) { Send(GameMessage(RequestKind::ClaimTimedEventStep, stepId)); }

void Request93(int taskId) { Send(GameMessage(RequestKind::ClaimTimedEventTask, taskId)); }

void Request124(int eventId, int passLevelId) {
  Send(GameMessage(RequestKind::ClaimPassRewards, eventId, passLevelId));
}

void Request125(int eventId) { Send(GameMessage(RequestKind::BuyPassLevel, eventId)); }

// Rivals

void Request69(std::string playerId) { SendText(RequestKind::GetStronghold, std::move(playerId)); }

void Request71() { Send(GameMessage(RequestKind::GetLeagueSecondaryRanking)); }

void Request73() { Send(GameMessage(RequestKind::GetLeagueGroup)); }

void Request74() { Send(GameMessage(RequestKind::GetLeagueOverallRanking)); }

void Request75() { Send(GameMessage(RequestKind::StartStrongholdBattle)); }

// Names the stronghold by a 64-bit number, whereas `Request69` names a player by text and
// `Request75` sends no target.
void Request109(int64_t strongholdId) { SendLong(RequestKind::StartStrongholdBattleById, strongholdId); }

void Request126() { Send(GameMessage(RequestKind::ResetStronghold)); }

void Request127() { Send(GameMessage(RequestKind::GetBattleLog)); }

// Votes

void Request133(int candidateId) { SendVote(GameMessage(RequestKind::CastDailyVote, candidateId)); }

void Request134() { Send(GameMessage(RequestKind::GetVoteCounts)); }

void Request135(int candidateId, int tickets) {
  // The tickets are the second integer, which the daily vote leaves out. Both votes go through
  // `SendVote`, so both carry the voter's identity.
  SendVote(GameMessage(RequestKind::CastTicketVote, candidateId, tickets));
}

void Request136() { Send(GameMessage(RequestKind::GetCandidateRanking)); }

void Request137() { Send(GameMessage(RequestKind::GetSupporterRanking)); }

void Request138() { Send(GameMessage(RequestKind::GetVoterRanking)); }

// Kinds without a meaning yet

void Request45() { Send(GameMessage(RequestKind::Spare45)); }

void Request55() { Send(GameMessage(RequestKind::Spare55)); }

void Request104() { Send(GameMessage(RequestKind::Spare104)); }

void Request105() { Send(GameMessage(RequestKind::Spare105)); }

void Request106() { Send(GameMessage(RequestKind::Spare106)); }

void Request108() { Send(GameMessage(RequestKind::Spare108)); }

void Request110() { Send(GameMessage(RequestKind::Spare110)); }

// The spare kinds are grouped by what they carry: nothing above, then one integer, two integers, a
// text, a long value, and the mixed forms at the end. The number in a function's name is that of
// its `RequestKind`.
void Request9(int value) { Send(GameMessage(RequestKind::Spare9, value)); }

void Request11(int value) { Send(GameMessage(RequestKind::Spare11, value)); }

void Request21(int value) { Send(GameMessage(RequestKind::Spare21, value)); }

void Request26(int value) { Send(GameMessage(RequestKind::Spare26, value)); }

void Request56(int value) { Send(GameMessage(RequestKind::Spare56, value)); }

void Request132(int value) { Send(GameMessage(RequestKind::Spare132, value)); }

void Request39(int first, int second) { Send(GameMessage(RequestKind::Spare39, first, second)); }

void Request43(int first, int second) { Send(GameMessage(RequestKind::Spare43, first, second)); }

// This and the text requests after it send an empty text as readily as any other.
void Request28(std::string text) { SendText(RequestKind::Spare28, std::move(text)); }

void Request44(std::string text) { SendText(RequestKind::Spare44, std::move(text)); }

void Request46(std::string text) { SendText(RequestKind::Spare46, std::move(text)); }

void Request50(std::string text) { SendText(RequestKind::Spare50, std::move(text)); }

void Request60(std::string text) { SendText(RequestKind::Spare60, std::move(text)); }

void Request61(std::string text) { SendText(RequestKind::Spare61, std::move(text)); }

void Request62(std::string text) { SendText(RequestKind::Spare62, std::move(text)); }

void Request63(std::string text) { SendText(RequestKind::Spare63, std::move(text)); }

void Request64(std::string text) { SendText(RequestKind::Spare64, std::move(text)); }

void Request65(std::string text) { SendText(RequestKind::Spare65, std::move(text)); }

void Request66(std::string text) { SendText(RequestKind::Spare66, std::move(text)); }

void Request79(std::string text) { SendText(RequestKind::Spare79, std::move(text)); }

void Request129(int64_t value) { SendLong(RequestKind::Spare129, value); }

void Request130(int64_t value) { SendLong(RequestKind::Spare130, value); }

void Request131(int64_t value) { SendLong(RequestKind::Spare131, value); }

void Request34(int value, const OrderedMap<int, int>& values) {
  // The integer and the map go out in one message; `Request72` sends a map alone.
  SendValues(GameMessage(RequestKind::Spare34, value), values);
}

void Request72(const OrderedMap<int, int>& values) { SendValues(GameMessage(RequestKind::Spare72), values); }

// Spreads a list over the three text fields of a message. Each text takes the first field that is
// still empty, so "a", "", "b" puts "a" in `text` and "b" in `text2`: the places in the list are
// not kept. From the third filled text on, each is written to `text3`, where the last one stays.
void Request17(int value, const std::vector<std::string>& texts) {
  GameMessage request(RequestKind::Spare17, value);
  for (const std::string& text : texts) {
    // An empty field counts as free, so an empty text would hold no place. After three filled ones
    // it would even blank `text3`.
    if (text.empty()) continue;
    (request.text.empty() ? request.text : request.text2.empty() ? request.text2 : request.text3) = text;
  }
  Send(std::move(request));
}

void Request128(int value, std::string text) {
  // The zero fills the first integer place so that `value` lands in the second.
  GameMessage request(RequestKind::Spare128, 0, value);
  request.text = std::move(text);
  Send(std::move(request));
}

}  // namespace game::PlayerRequests
