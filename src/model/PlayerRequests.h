#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Version.h"
#include "core/Game.h"

/// All that a screen can ask of the rules, each named for the number of its `RequestKind`.
///
/// The answer reaches the mirror and the kind's listeners before the call returns: listen, and set your own
/// state, BEFORE you send. A refusal is shown to the player and reaches no listener. An "unserved" request is
/// one that the rules always refuse.
namespace game::PlayerRequests {

/// The major number in the top byte and the minor one in the next, plus the build; a missing build is -1.
int VersionCode(const Version& version);
/// Throws `FormatError`.
int VersionCode(std::string_view text);

// Account

/// Signs in, which fetches the whole state of the player. See also `LoginManager::SendLogin`.
void Request2();
/// Renames the player. Unserved.
void Request7(std::string name);
/// Chooses the avatar. The answer has no summary: the caller updates the profile.
void Request49(int avatarId);
/// Refills stamina with an item or, for 0, with premium currency.
void Request54(int itemId);
/// Takes the reward of the day.
void Request57();
/// Claims a milestone of the daily rewards.
void Request58(int loginRewardId);
/// Records that the player was here today.
void Request59();
/// Stores the setting that comes back as `PlayerProfile::counter32`.
void Request68(int value);
/// Records guide groups as completed.
void Request78(const std::vector<int>& groupIds);
/// Confirms the phrase of the quit panel. Unserved.
void Request139();
/// Records a help page, a skill level or a video as seen.
void Request142(int rowId);
/// Runs a developer's command.
void Request143(int command, int firstValue, int secondValue, int64_t id, std::string text);

// Characters and gear

/// Feeds a character experience items.
void Request10(int characterId, const OrderedMap<int, int>& countsByItem);
/// Stores the characters of a party; 0 is an empty slot.
void Request25(int partyIndex, int first, int second, int third, int fourth);
/// Raises the rank of a piece of gear.
void Request27(int gearId);
/// Buys an outfit.
void Request36(int outfitId);
/// Puts an outfit on its character.
void Request37(int outfitId);
/// Pays the requirement of a piece of gear, and gains it.
void Request40(int gearId);
/// Hands a piece of gear to its character.
void Request41(int gearId);
/// Takes a piece of gear back to its first rank, with a refund.
void Request99(int gearId);
/// Stores the options of a character's AI, a byte each. See `PlayerDataCache::GetUnitByte`.
void Request101(int characterId, int group, int firstOption, int secondOption, int thirdOption);
/// Feeds a piece of gear experience materials.
void Request123(int gearId, const OrderedMap<int, int>& countsByMaterial);

// Chapters and battles

/// Fetches the cleared stages of a chapter.
void Request19(int chapterId);
/// Claims a reward for a chapter's stars; tiers count from 0.
void Request20(int chapterId, int tierIndex);
/// Asks leave to fight a stage.
void Request22(int chapterId, int stageId);
/// Reports the end of a battle, and takes its rewards.
void Request23(const rules::BattleResult& report);
/// Fetches the parties. Unserved.
void Request24();
/// Starts the battle that `UiState::requestValue` and `requestList` name. Unserved.
void Request67();
/// Records that a new chapter was announced.
void Request103(int chapterId);

// The run

/// Fetches the state of the run.
void Request94();
/// Starts a run at the chosen difficulty.
void Request95();
/// Takes one of the choices on the route.
void Request96(int position);
/// Asks leave to fight the battle that the run waits at.
void Request97();
/// Takes the reward of a finished run, which ends it.
void Request98();
/// Swaps two places of the run's party.
void Request100(int fromSlot, int toSlot);
/// Pays for new choices.
void Request102();
/// The run's battle, for the stage in `UiState::selectedEntryId`.
void Request107();
/// Chooses the difficulty of the next run. The answer has no snapshot.
void Request141(int difficulty);

// Items, shops and quests

/// Trades items in. Unserved.
void Request42(int itemId, int count);
/// Claims the reward of a quest that was reached.
void Request48(int questId);
/// Fetches the shops and the store products.
void Request51();
/// Buys goods; slots count from 1.
void Request52(int shopId, int slot, int count);
/// Opens a box, 1 or 5 times.
void Request53(int itemId, int uses);
/// Pays for new goods, or for another merchant.
void Request92(int shopId);
/// Rolls, or rolls again, what a ticket holds.
void Request111(int itemId);
/// Accepts what was rolled.
void Request112(int itemId);

// Timed events. All are unserved.

/// Fetches the timed events.
void Request6();
/// Claims a step of an event.
void Request91(int stepId);
/// Claims a task of an event.
void Request93(int taskId);
/// Claims a level of the reward pass or, for 0, all that are due.
void Request124(int eventId, int passLevelId);
/// Buys the next level of the reward pass.
void Request125(int eventId);

// Rivals. Only the battle log is served.

/// Fetches a player's stronghold.
void Request69(std::string playerId);
/// Fetches the league's second ranking.
void Request71();
/// Fetches the player's league group.
void Request73();
/// Fetches the ranking of all groups.
void Request74();
/// Attacks the stronghold shown.
void Request75();
/// Attacks a stronghold.
void Request109(int64_t strongholdId);
/// Resets the garrison.
void Request126();
/// Fetches the log of stronghold battles.
void Request127();

// Votes. All are unserved.

/// Casts one of the day's votes.
void Request133(int candidateId);
/// Fetches the candidates' votes.
void Request134();
/// Spends tickets on a candidate.
void Request135(int candidateId, int tickets);
/// Fetches the ranking of the candidates.
void Request136();
/// Fetches the ranking of their supporters.
void Request137();
/// Fetches the ranking of all voters.
void Request138();

// Kinds without a meaning yet. All are unserved; the parameters fill the message's fields in order.

void Request45();
void Request55();
void Request104();
void Request105();
void Request106();
void Request108();
void Request110();
void Request9(int value);
void Request11(int value);
void Request21(int value);
void Request26(int value);
void Request56(int value);
void Request132(int value);
void Request39(int first, int second);
void Request43(int first, int second);
void Request28(std::string text);
void Request44(std::string text);
void Request46(std::string text);
void Request50(std::string text);
void Request60(std::string text);
void Request61(std::string text);
void Request62(std::string text);
void Request63(std::string text);
void Request64(std::string text);
void Request65(std::string text);
void Request66(std::string text);
void Request79(std::string text);
void Request129(int64_t value);
void Request130(int64_t value);
void Request131(int64_t value);
void Request34(int value, const OrderedMap<int, int>& values);
void Request72(const OrderedMap<int, int>& values);
/// Sends the first, the second and the last of the texts that are not empty.
void Request17(int value, const std::vector<std::string>& texts);
/// The value travels in `arg2`.
void Request128(int value, std::string text);

}  // namespace game::PlayerRequests
