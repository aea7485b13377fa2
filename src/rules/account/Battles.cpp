#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"
#include "rules/run/RunRules.h"
#include "rules/storage/GroupValueStore.h"
#include "rules/storage/OwnerRecordStore.h"

namespace rules {
namespace {

/// A party's options are kept under its index; those of a run under this one.
constexpr int kRunOptionGroup = 2;
constexpr int kCommonOptionGroup = 0;

/// Far more of one thing than can fall in a battle. Each of them rolls its loot.
constexpr int kMaxTally = 9999;

bool IsPlausible(const BattleResult& report) {
  return !report.counts || std::ranges::all_of(*report.counts, [](const auto& entry) {
    return entry.second >= 0 && entry.second <= kMaxTally;
  });
}

UniqueId NewUniqueId(RandomUtil& random) {
  UniqueId id;
  std::ranges::copy(random.Generator().NextBytes(id.size()), id.begin());
  id[6] = (id[6] & 0x0F) | 0x40;  // Version 4.
  id[8] = (id[8] & 0x3F) | 0x80;  // The standard variant.
  return id;
}

}  // namespace

ResultCode PlayerAccount::HandleStartStageBattle(GameMessage& message) {
  const auto* stage = config.TryGet<StageRow>(message.arg2);
  if (!stage) return ResultCode::UnknownId;
  if (stage->chapter != message.arg1) return ResultCode::InvalidRequest;
  if (const ResultCode code = CheckStageStart(*stage); IsRefusal(code)) return code;

  const int partyIndex = config.TryGet<ChapterRow>(stage->chapter)->teamId;
  ActiveBattle battle = CreateActiveBattle(BattleKind::Stage, teamTable.TryGetValue(partyIndex));
  battle.targetId = stage->chapter;
  battle.stageId = stage->id;
  battle.energyCost = stage->energyCost;
  battle.playerExperience = stage->playerExperience;
  battle.characterExperience = stage->characterExperience;
  battle.unitRankPoints = stage->gearExperience;
  battle.rewardCurrencyAmount = stage->rewardCurrencyAmount;
  server.OwnerRecords().SaveAttempt(battle);
  AddCounter(CounterKey::StageStarts, 1);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::CheckStageStart(const StageRow& stage) {
  const auto* chapter = config.TryGet<ChapterRow>(stage.chapter);
  const ResultCode entry = chapter && activityTable.Contains(chapter->id) ? CheckChapterEntry(*chapter)
                                                                          : ResultCode::ChapterLocked;
  if (IsRefusal(entry)) {
    Log::Warning("{} cannot enter chapter {}: {}", clientId, stage.chapter, TextIdOf(entry));
    if (entry == ResultCode::ChapterClosed) {
      RequestRefresh();
      SetFlag(AnswerFlag::EventsStale, 0);
    }
    return entry;
  }
  if (!teamTable.Contains(chapter->teamId)) return ResultCode::NoParty;
  // Only a win costs energy, but it must be there.
  if (HasNoOpenStageQuestToday(stage.id)) {
    if (const ResultCode code = CheckAfford(config.Index().energyItemId, stage.energyCost); IsRefusal(code))
      return code;
  }
  const bool waitsForPrevious =
      config.IsRowOfClass<StageRow>(stage.previousStage) && !stageTable.Contains(stage.previousStage);
  return waitsForPrevious && !stageTable.Contains(stage.id) ? ResultCode::ChapterLocked : ResultCode::Ok;
}

ResultCode PlayerAccount::HandleStartRunBattle(GameMessage& message) {
  RunState* run = server.Runs().GetOrLoad(clientId);
  if (!run) return ResultCode::OperationFailed;
  if (run->state != RunPhase::BattlePrepared) return ResultCode::InvalidRequest;
  if (!config.IsRowOfClass<StageRow>(run->battleId)) return ResultCode::UnknownId;
  if (!server.Runs().Begin(*run)) return ResultCode::InvalidRequest;

  ActiveBattle battle = CreateActiveBattle(BattleKind::Run, nullptr);
  battle.targetId = message.arg1;
  battle.stageId = run->battleId;
  server.OwnerRecords().SaveAttempt(battle);
  return ResultCode::Ok;
}

ActiveBattle PlayerAccount::CreateActiveBattle(BattleKind kind, const PartyRow* party) {
  ActiveBattle battle{
      .clientId = clientId, .kind = kind, .createdAt = dates.UtcNow(), .id = NewUniqueId(random)};
  if (!party) return battle;
  for (int index = 0; index < kPartySize; ++index) {
    const CharacterRecord* character = characterTable.TryGetValue(party->GetSlots()[index]);
    if (!character) continue;
    battle.slots[index] = {.characterId = character->key,
                           .level = character->level,
                           .gearId = character->currentUnitId,
                           .appearanceId = character->appearanceId};
    FillGearAndOptions(battle.slots[index], party->key);
  }
  return battle;
}

void PlayerAccount::FillRunTeamSlots(ActiveBattle& battle, const RunState& run) {
  for (int index = 0; index < kPartySize; ++index) {
    const RunMember* member = run.members.Find(index);
    if (!member) continue;
    BattleSlot& slot = battle.slots[index];
    slot.characterId = member->unitId;
    slot.level = 0;
    slot.gearId = member->gearId;
    // A run can lend gear that the player does not own.
    slot.gearLevel = slot.gearRank = 1;
    FillGearAndOptions(slot, kRunOptionGroup);
  }
}

void PlayerAccount::FillGearAndOptions(BattleSlot& slot, int optionGroup) {
  if (const Table2Row* piece = unitTable.TryGetValue(slot.gearId)) {
    slot.gearLevel = piece->level;
    slot.gearRank = piece->rank;
  }
  const GroupedValues& groups = server.GroupValues().GetAll(clientId);
  const IntMap* group = groups.Find(groups.ContainsKey(optionGroup) ? optionGroup : kCommonOptionGroup);
  if (const int* options = group ? group->Find(slot.characterId) : nullptr) {
    slot.option1 = *options & 0xFF;
    slot.option2 = *options >> 8 & 0xFF;
    slot.option3 = *options >> 16 & 0xFF;
  }
}

ResultCode PlayerAccount::HandleEndBattle(GameMessage& message) {
  if (!message.report || !IsPlausible(*message.report)) return ResultCode::InvalidRequest;
  ActiveBattle* battle = server.OwnerRecords().TryGetAttempt(clientId);
  if (!battle) return ResultCode::InvalidRequest;

  ResultCode result = ResultCode::Ok;
  if (battle->kind == BattleKind::Stage) result = FinishStageBattle(*message.report, *battle);
  if (battle->kind == BattleKind::Run) result = FinishRunBattle(*message.report, *battle);

  RequestRefresh();
  // The result screen shows the party, changed or not.
  for (const int characterId : battle->GetCharacterIds()) {
    const CharacterRecord* character = characterTable.TryGetValue(characterId);
    if (!character) continue;
    characterTable.MarkRow(characterId, RowState::Send);
    unitTable.MarkRow(character->currentUnitId, RowState::Send);
  }
  if (message.report->won)
    QueueEvent(GameEventType::BattleWon, 1, battle->stageId, ToVector(battle->GetCharacterIds()));
  server.OwnerRecords().RemoveAttempt(clientId);
  return result;
}

ResultCode PlayerAccount::FinishStageBattle(const BattleResult& report, ActiveBattle& battle) {
  const auto* stage = config.TryGet<StageRow>(battle.stageId);
  if (!stage) return ResultCode::InvalidRequest;
  if (!report.won) return ResultCode::Ok;

  RecordStageObjectives(*stage, stageTable.GetOrCreate(stage->id), report.achievedConditions);
  AddPlayerExp(battle.playerExperience);
  GrantBattleCurrency(battle);
  for (const int characterId : battle.GetCharacterIds()) {
    CharacterRecord* character = characterTable.TryGetValue(characterId);
    if (!character) continue;
    AddUnitExp(*character, battle.characterExperience);
    AddEquippedGearExp(*character, battle.unitRankPoints);
  }
  GrantPools(stage->rewardPools, RewardSource::Battle, battle.logText);
  if (HasNoOpenStageQuestToday(stage->id)) Pay(config.Index().energyItemId, battle.energyCost);
  RecordStageWin(*stage, report, battle);

  const auto* chapter = config.TryGet<ChapterRow>(battle.targetId);
  if (chapter &&
      (chapter->chapterKind == ChapterKind::Weekday || chapter->chapterKind == ChapterKind::Event)) {
    QueueEvent(GameEventType::TimedStageWon);
  }
  return ResultCode::Ok;
}

ResultCode PlayerAccount::FinishRunBattle(const BattleResult& report, ActiveBattle& battle) {
  const auto* stage = config.TryGet<StageRow>(battle.stageId);
  if (!stage) return ResultCode::InvalidRequest;
  if (report.won) {
    stageTable.GetOrCreate(stage->id);
    GrantBattleCurrency(battle);
    GrantPools(stage->rewardPools, RewardSource::Battle, battle.logText);
    RecordStageWin(*stage, report, battle);
  }

  RunState* run = server.Runs().GetOrLoad(clientId);
  if (!run) return ResultCode::Ok;
  if (report.won) QueueEvent(GameEventType::RunBattleWon, run->depth);
  server.Runs().Finish(*run, report.won);
  FillRunTeamSlots(battle, *run);
  return ResultCode::Ok;
}

void PlayerAccount::GrantBattleCurrency(ActiveBattle& battle) {
  const int currencyId = config.Index().rewardCurrencyId;
  battle.logText += fmt::format("{} x {}\n", currencyId, battle.rewardCurrencyAmount);
  Grant(currencyId, battle.rewardCurrencyAmount, RewardSource::Battle);
}

void PlayerAccount::RecordStageWin(const StageRow& stage, const BattleResult& report, ActiveBattle& battle) {
  if (report.counts) GrantBattleDrops(*report.counts, battle.logText);
  QueueEvent(GameEventType::StageCleared, stage.id);
  if (report.counts) RecordBattleTallies(*report.counts);
  for (const auto& [key, amount] : stage.eventMap) QueueEvent(GameEventType::StageEventPair, key, amount);
}

ResultCode PlayerAccount::HandleGetClientLog(GameMessage& message) {
  const MessageLog* log = server.OwnerRecords().GetHistory(clientId);
  message.clientLog = log ? std::optional(*log) : std::nullopt;
  return ResultCode::Ok;
}

}  // namespace rules
