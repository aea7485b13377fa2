#include <algorithm>

#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

using QuestFilter = PlayerAccount::QuestFilter;

QuestFilter Having(int QuestRow::* field, int value) {
  return [=](const QuestRow& quest) { return quest.*field == value; };
}

QuestFilter Listing(int id) {
  return [id](const QuestRow& quest) { return Contains(quest.idList, id); };
}

/// The first slot is never compared.
bool FitsPattern(const CharacterRecord& character, const IntGroups& allowedBySlot) {
  const auto slots = character.Slots();
  for (int slot = 1; slot < std::min(Count(slots), Count(allowedBySlot)); ++slot) {
    if (!Contains(allowedBySlot[slot], slots[slot])) return false;
  }
  return true;
}

bool CoversGroups(const OrderedSet<int>& owned, const IntGroups& groups) {
  return std::ranges::all_of(groups, [&](const std::vector<int>& group) {
    return group.empty() || std::ranges::any_of(group, [&](int id) { return owned.Contains(id); });
  });
}

}  // namespace

// Stages and battles.

void PlayerAccount::AddStageClearProgress(int stageId) {
  AddQuestProgress(QuestCondition::StagesWon, 1);
  AddQuestProgress(QuestCondition::StageWon, 1, Having(&QuestRow::conditionKey, stageId));
  const auto* stage = config.TryGet<StageRow>(stageId);
  const auto* chapter = stage ? config.TryGet<ChapterRow>(stage->chapter) : nullptr;
  if (!chapter) return;
  switch (chapter->chapterKind) {
    case ChapterKind::Main: return AddQuestProgress(QuestCondition::MainStagesWon, 1);
    case ChapterKind::Side: return AddQuestProgress(QuestCondition::SideStagesWon, 1);
    case ChapterKind::Weekday: return AddQuestProgress(QuestCondition::WeekdayStagesWon, 1);
    default: return;
  }
}

void PlayerAccount::UpdateListedValueQuests(int value) {
  UpdateQuests(QuestCondition::ListedChapterWon, {}, [value](const QuestRow& quest, int64_t) {
    return QuestStep{0, Contains(quest.idList, value)};
  });
}

void PlayerAccount::UpdateMemberListQuests(std::span<const int> characterIds) {
  AddCountedProgress(
      QuestCondition::WinsWithCharacter,
      [&](const QuestRow& quest) { return Contains(characterIds, quest.paramC); }, 1);
}

void PlayerAccount::UpdateCounterQuests() {
  UpdateQuests(QuestCondition::CounterRaised, {}, [this](const QuestRow& quest, int64_t) {
    return QuestStep{0, GetCounter(quest.targetId) > 0};
  });
}

void PlayerAccount::SetKeyedQuestProgress(int chapterId, int stars) {
  SetQuestProgress(QuestCondition::ChapterStars, stars, Having(&QuestRow::targetId, chapterId));
}

void PlayerAccount::AddKeyedQuestProgress(int key, int amount) {
  AddQuestProgress(QuestCondition::StageEvent, amount, Having(&QuestRow::paramB, key));
}

void PlayerAccount::UpdateTotalStarQuests() {
  SetQuestProgress(QuestCondition::TotalStars,
                   Sum(stageTable, [](const StageRecord& stage) { return stage.goalCount.Get(); }));
}

void PlayerAccount::AddParamQuestProgress(int difficulty, int amount) {
  AddCountedProgress(QuestCondition::RunsCompleted, Having(&QuestRow::paramC, difficulty), amount);
}

/// For the kinds whose target is `paramD`.
void PlayerAccount::AddCountedProgress(QuestCondition kind, const QuestFilter& filter, int amount) {
  UpdateQuests(kind, filter, [amount](const QuestRow& quest, int64_t progress) {
    return QuestStep::Toward(quest.paramD, progress + amount);
  });
}

// Characters.

void PlayerAccount::UpdateUnitLevelQuests(int characterId) {
  if (const CharacterRecord* character = characterTable.TryGetValue(characterId)) {
    SetQuestProgress(QuestCondition::CharacterLevel, character->level,
                     Having(&QuestRow::paramA, characterId));
  }
}

void PlayerAccount::UpdateUnitsAtLevelQuests() {
  UpdateQuests(QuestCondition::CharactersAtLevel, {}, [this](const QuestRow& quest, int64_t) {
    const auto isAtLevel = [&](const CharacterRecord& character) {
      return character.level >= quest.targetCount;
    };
    return QuestStep::Toward(quest.paramA, characterTable.Count(isAtLevel));
  });
}

void PlayerAccount::UpdateFittedUnitQuests() {
  const auto isFitted = [](const CharacterRecord& character) {
    return !IsBlank(character.textA.Get()) && !IsBlank(character.textB.Get()) &&
           !IsBlank(character.textC.Get());
  };
  SetQuestProgress(QuestCondition::FittedCharacters, characterTable.Count(isFitted));
}

void PlayerAccount::UpdatePartySizeQuests() {
  int largest = 0;
  for (const PartyRow& party : teamTable) {
    largest = std::max(largest, kPartySize - static_cast<int>(std::ranges::count(party.GetSlots(), 0)));
  }
  SetQuestProgress(QuestCondition::PartySize, largest);
}

void PlayerAccount::UpdateUnitPatternQuests(int characterId, int patternGroup) {
  const CharacterRecord* character = characterTable.TryGetValue(characterId);
  if (!character) return;
  const ConfigIndexes& index = config.Index();
  ReachQuestsListing(QuestCondition::Pattern, Where(index.idListsB.GetOr(patternGroup), [&](int patternId) {
                       const IntGroups* pattern = index.groupListsB.Find(patternId);
                       return pattern && FitsPattern(*character, *pattern);
                     }));
}

// Gear.

void PlayerAccount::SetParamQuestProgress(int characterId, int gearCount) {
  UpdateQuests(
      QuestCondition::CharacterGear, Having(&QuestRow::paramC, characterId),
      [gearCount](const QuestRow& quest, int64_t) { return QuestStep::Toward(quest.paramD, gearCount); });
}

void PlayerAccount::CountListedValueQuests(int gearId) {
  // Gear comes only once, so it counts even before the quest is available.
  for (const QuestRow* quest : config.TryGetTable28ByFirstKey(QuestCondition::ListedGearObtained)) {
    if (!Contains(quest->idList, gearId)) continue;
    UpdateQuest(*quest, [](const QuestRow& row, int64_t progress) {
      return QuestStep::Toward(row.paramD, progress + 1);
    });
  }
}

void PlayerAccount::UpdateGroupCountQuests() {
  UpdateAtLeastQuests(QuestCondition::CharactersWithGear, CountGearByCharacter().Values(), unitTable.Count());
}

void PlayerAccount::UpdateTopRankQuests() {
  const std::vector<int> levels = Select(unitTable, [](const Table2Row& piece) { return piece.level.Get(); });
  SetQuestProgress(QuestCondition::GearAtTopLevel,
                   static_cast<int>(std::ranges::count(levels, settings.maxUnitRank)));
  UpdateAtLeastQuests(QuestCondition::GearAtLevel, levels, settings.maxUnitRank);
}

void PlayerAccount::UpdateTopStarQuests() {
  const std::vector<int> ranks = Select(unitTable, [](const Table2Row& piece) { return piece.rank.Get(); });
  SetQuestProgress(QuestCondition::GearAtTopRank,
                   static_cast<int>(std::ranges::count(ranks, settings.maxUnitStars)));
  UpdateAtLeastQuests(QuestCondition::GearAtRank, ranks, settings.maxUnitStars);
}

/// For the kinds that ask for `paramC` values of at least `paramD`.
void PlayerAccount::UpdateAtLeastQuests(QuestCondition kind, const std::vector<int>& values, int highest) {
  UpdateQuests(kind, {}, [&](const QuestRow& quest, int64_t) -> std::optional<QuestStep> {
    if (quest.paramD < 1 || quest.paramD > highest) return std::nullopt;
    return QuestStep::Toward(quest.paramC,
                             std::ranges::count_if(values, [&](int value) { return value >= quest.paramD; }));
  });
}

// Items and collections.

void PlayerAccount::RecountOwnedTargetQuests() {
  for (const QuestRow* quest : config.TryGetListedTable28()) {
    if (quest->conditionKind != QuestCondition::Obtained || !IsQuestAvailable(*quest)) continue;
    const std::optional<int> owned = CountOwned(quest->targetId);
    if (!owned) continue;
    UpdateQuest(*quest, [&](const QuestRow& row, int64_t progress) {
      return progress < *owned ? std::optional(QuestStep::Toward(row.targetCount, *owned)) : std::nullopt;
    });
  }
}

/// Nothing for what cannot be owned.
std::optional<int> PlayerAccount::CountOwned(int id) const {
  switch (config.GetRowType(id)) {
    case ConfigTableId::Item:
    case ConfigTableId::SlotItem:
    case ConfigTableId::Collectible: return GetItemCount(id);
    case ConfigTableId::Gear:
    case ConfigTableId::Unlockable: return OwnsGearOrOutfit(id) ? 1 : 0;
    case ConfigTableId::Character: return characterTable.Contains(id) ? 1 : 0;
    case ConfigTableId::ItemTemplate: return CountInstancesOf(id);
    default: return std::nullopt;
  }
}

void PlayerAccount::AddParamQuestProgressB(int boxId, int amount) {
  AddCountedProgress(QuestCondition::BoxOpened, Having(&QuestRow::paramC, boxId), amount);
}

void PlayerAccount::UpdateGradeCountQuests() {
  UpdateQuests(QuestCondition::InstancesAtGrade, {}, [this](const QuestRow& quest, int64_t) {
    const auto isAtGrade = [&](const ItemInstanceRecord& instance) {
      return instance.category >= quest.paramC;
    };
    return QuestStep::Toward(quest.paramD, itemInstanceTable.Count(isAtGrade));
  });
}

void PlayerAccount::UpdateSetCollectionQuests(int setId) {
  const auto* set = config.TryGet<IdSetRow>(setId);
  if (!set) return;
  const auto found =
      std::ranges::count_if(set->memberIds, [this](int id) { return counterTable.Contains(id); });
  UpdateQuests(QuestCondition::SetCollected, Having(&QuestRow::paramB, setId),
               [&](const QuestRow&, int64_t) { return QuestStep::Toward(Count(set->memberIds), found); });
}

void PlayerAccount::UpdateCombinationQuests() {
  if (pendingRecountIds.empty()) return;
  OrderedSet<int> owned;
  owned.AddRange(unitTable.Keys());
  for (const ItemInstanceRecord& instance : itemInstanceTable) owned.Add(instance.templateId);

  const std::vector<int> complete = Where(pendingRecountIds, [&](int combinationId) {
    const IntGroups* groups = config.Index().groupListsA.Find(combinationId);
    return groups && CoversGroups(owned, *groups);
  });
  pendingRecountIds.Clear();
  ReachQuestsListing(QuestCondition::Combination, complete);
}

void PlayerAccount::ReachQuestsListing(QuestCondition kind, const std::vector<int>& ids) {
  if (ids.empty()) return;
  UpdateQuests(kind, {}, [&](const QuestRow& quest, int64_t) {
    return QuestStep{0, std::ranges::any_of(ids, [&](int id) { return Contains(quest.idList, id); })};
  });
}

// Quests about quests, and plain values.

void PlayerAccount::UpdateQuestChainQuests(int questId) {
  UpdateQuests(QuestCondition::QuestsClaimed, Listing(questId), [this](const QuestRow& quest, int64_t) {
    const auto isClaimed = [this](int id) {
      const QuestEntry* entry = missionTable.TryGetValue(id);
      return entry && entry->state == QuestState::Claimed;
    };
    return QuestStep::Toward(Count(quest.idList), std::ranges::count_if(quest.idList, isClaimed));
  });
}

void PlayerAccount::SyncSharedQuestProgress() {
  const auto isShared = [](const QuestRow& quest) { return quest.category == QuestCategory::Shared; };
  int highest = 0;
  for (const QuestRow* quest : config.TryGetTable28ByFirstKey(QuestCondition::SharedProgress)) {
    const QuestEntry* entry = missionTable.TryGetValue(quest->id);
    if (entry && isShared(*quest) && IsQuestAvailable(*quest))
      highest = std::max<int>(highest, entry->progress);
  }
  UpdateQuests(QuestCondition::SharedProgress, isShared, [highest](const QuestRow& quest, int64_t progress) {
    return QuestStep::Toward(quest.targetCount, progress < highest ? progress + highest : progress);
  });
}

void PlayerAccount::UpdateThresholdQuests(int value) {
  UpdateQuests(QuestCondition::Threshold, {}, [value](const QuestRow& quest, int64_t) {
    return QuestStep::Toward(1, value >= quest.paramC ? 1 : 0);
  });
}

}  // namespace rules
