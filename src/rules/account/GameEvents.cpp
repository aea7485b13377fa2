// Which quests each game event moves.

#include <utility>

#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

// Links an event type to the quest kind it moves. The table that holds the pair decides how the
// value is used: a DefeatsCounted event of 30 adds 30 to the Defeats quests, while a SignedIn
// event of 30 sets the SignInDays quests to 30.
struct CountingEvent {
  GameEventType type;
  QuestCondition kind;
};

/// The events whose value is added to the quests of a kind. Nothing raises the bare numbers.
constexpr CountingEvent kCountingEvents[] = {
    {GameEventType::BoxOpened, QuestCondition::BoxesOpened},
    {GameEventType::DefeatsCounted, QuestCondition::Defeats},
    {GameEventType::BossesKilled, QuestCondition::BossKills},
    {GameEventType::Class1Killed, QuestCondition::Class1Kills},
    {GameEventType::Class2Killed, QuestCondition::Class2Kills},
    {GameEventType::Class3Killed, QuestCondition::Class3Kills},
    {GameEventType::TimedStageWon, QuestCondition::TimedStagesWon},
    {GameEventType::ObjectsCounted, QuestCondition::ObjectsDestroyed},
    {GameEventType::CellsCounted, QuestCondition::CellsCounted},
    {GameEventType::EnergyRefilled, QuestCondition::EnergyRefills},
    {GameEventType::RunStarted, QuestCondition::RunsStarted},
    {GameEventType::InstanceMade, QuestCondition{25}},
    {GameEventType::InstanceGraded, QuestCondition{29}},
    {GameEventType{4}, QuestCondition{4}},
    {GameEventType{8}, QuestCondition{11}},
    {GameEventType{9}, QuestCondition{18}},
    {GameEventType{24}, QuestCondition{30}},
    {GameEventType{25}, QuestCondition{31}},
    {GameEventType{26}, QuestCondition::SharedProgress},
    {GameEventType{27}, QuestCondition{33}},
    {GameEventType{30}, QuestCondition{36}},
    {GameEventType{31}, QuestCondition{39}},
    {GameEventType{47}, QuestCondition{67}},
};

/// The events whose value is the progress of the quests of a kind.
constexpr CountingEvent kReportingEvents[] = {
    {GameEventType::SignedIn, QuestCondition::SignInDays},
    {GameEventType::Rerolled, QuestCondition::Rerolls},
    {GameEventType{32}, QuestCondition{40}},
    {GameEventType{38}, QuestCondition{48}},
};

}  // namespace

// Only appends; no quest moves until DrainEvents runs. A handler can therefore queue an event
// before it has finished changing the tables, as the recounting cases read them later.
void PlayerAccount::QueueEvent(GameEventType type, int value, int value2, std::vector<int> payload) {
  eventQueue.push_back({type, value, value2, std::move(payload)});
}

// Queues one CharacterChanged event for each character owned, which has the level quests checked
// for all of them.
void PlayerAccount::QueueUnitEvents() {
  for (const CharacterRecord& character : characterTable)
    QueueEvent(GameEventType::CharacterChanged, character.key);
}

// Handles events in the order they were queued until none is left, including any that are added
// while handling. Each event passes through both tables and then HandleEvent, so one event can
// move several kinds: BoxOpened adds its value to BoxesOpened and also moves the quests about that
// particular box.
void PlayerAccount::DrainEvents() {
  while (!eventQueue.empty()) {
    // Moved out and popped before handling, so that the event stays valid if a handler adds to the
    // queue.
    const GameEvent event = std::move(eventQueue.front());
    eventQueue.pop_front();
    for (const auto& [type, kind] : kCountingEvents) {
      if (type == event.type) AddQuestProgress(kind, event.value);
    }
    for (const auto& [type, kind] : kReportingEvents) {
      if (type == event.type) SetQuestProgress(kind, event.value);
    }
    HandleEvent(event);
  }
  // Runs after the loop because CombinationPartFound events only collect ids; the quests are then
  // updated once for all of them.
  UpdateCombinationQuests();
}

// Does what the two tables cannot express. Some cases add the event's amount, so each event must
// be queued exactly once. Others recount from the account's tables and give the same result
// however often they are queued.
void PlayerAccount::HandleEvent(const GameEvent& event) {
  using enum GameEventType;
  const int value = event.value;
  const int value2 = event.value2;
  // Limits progress to quests whose target is the id in the event's value; the amount then comes
  // from value2.
  const auto isAboutValue = [value](const QuestRow& quest) { return quest.targetId == value; };

  switch (event.type) {
    case StageCleared:
      AddStageClearProgress(value);
      // The stage event also serves quests that list chapters, so the chapter is looked up from
      // the stage; an unknown stage skips this step.
      if (const auto* stage = config.TryGet<StageRow>(value)) UpdateListedValueQuests(stage->chapter);
      break;
    case BattleWon:
      UpdateMemberListQuests(event.payload);
      // The stage is in value2, while value is the number of wins to add. Stages that cost no
      // energy do not count here.
      if (const auto* stage = config.TryGet<StageRow>(value2); stage && stage->energyCost > 0) {
        AddQuestProgress(QuestCondition::EnergyBattlesWon, value);
      }
      break;
    case StageEventPair: AddKeyedQuestProgress(value, value2); break;
    case ObjectivesRecorded: UpdateCounterQuests(); break;
    case StarTotalChanged: UpdateTotalStarQuests(); break;
    case ChapterStars: SetKeyedQuestProgress(value, value2); break;
    case RunBattleWon: SetQuestProgressUpTo(QuestCondition::RunDepth, value); break;

    // Set to the size of the table and not raised by one, so characters gained before the quest
    // appeared count too.
    case CharacterAdded: SetQuestProgress(QuestCondition::CharactersOwned, characterTable.Count()); break;
    case CharacterChanged:
      UpdateUnitLevelQuests(value);
      UpdateUnitsAtLevelQuests();
      break;
    case CharacterGearCount:
      SetParamQuestProgress(value, value2);
      UpdateGroupCountQuests();
      break;
    case GearAdded:
      // Reads the total from unitTable, which is why RollOverDay can queue this event without any
      // new gear.
      SetQuestProgress(QuestCondition::GearOwned, unitTable.Count());
      UpdateTopStarQuests();
      UpdateTopRankQuests();
      UpdateGroupCountQuests();
      break;
    case GearExpAdded: UpdateTopRankQuests(); break;
    case GearRankRaised: UpdateTopStarQuests(); break;
    case PartySaved: UpdatePartySizeQuests(); break;
    case OutfitUnlocked: SetQuestProgress(QuestCondition::OutfitsOwned, unlockTable.Count()); break;
    case CollectibleChanged:
      // Counts the configured collectibles that the account holds: 4 of 10 in itemTable gives a
      // progress of 4.
      SetQuestProgress(QuestCondition::AvatarsOwned,
                       Sum(config.Table<CollectibleRow>().Keys(),
                           [this](int id) { return itemTable.Contains(id) ? 1 : 0; }));
      break;

    case Granted: AddQuestProgress(QuestCondition::Obtained, value2, isAboutValue); break;
    case ItemSpent: AddQuestProgress(QuestCondition::Spent, value2, isAboutValue); break;
    case BoxOpened: AddParamQuestProgressB(value2, value); break;
    case PlayerLevelReached: SetQuestProgress(QuestCondition::PlayerLevel, profile.level); break;
    // Adds 1 and ignores the value, which is the running total that the reporting table has
    // already used for SignInDays.
    case SignedIn: AddQuestProgress(QuestCondition::SignIns, 1); break;
    case QuestClaimed:
      // The category is not part of the event, so it is read from the quest's row; a quest without
      // a row moves nothing.
      if (const auto* quest = config.TryGet<QuestRow>(value)) {
        if (quest->category == QuestCategory::Daily) AddQuestProgress(QuestCondition::DailyQuestsClaimed, 1);
        UpdateQuestChainQuests(value);
        if (quest->category == QuestCategory::Event) AddQuestProgress(QuestCondition::EventQuestsClaimed, 1);
      }
      break;

    case InstanceMade:
      // All instances made are counted through the table above; this further kind counts only
      // templates listed in idListsA.
      if (config.Index().idListsA.ContainsKey(value2))
        AddQuestProgress(QuestCondition::CombinationPartsMade, value);
      break;
    case InstanceGraded: UpdateGradeCountQuests(); break;
    case SetMemberFound: UpdateSetCollectionQuests(value); break;
    case CharacterFitted: UpdateFittedUnitQuests(); break;
    case ValueReached:
      UpdateThresholdQuests(value2);
      RaiseQuestProgress(QuestCondition::HighestValue, value2);
      break;
    // Only collects the ids; DrainEvents updates the combination quests when the queue is empty.
    case CombinationPartFound: pendingRecountIds.AddRange(config.Index().idListsA.GetOr(value2)); break;
    case PatternChanged: UpdateUnitPatternQuests(value, value2); break;
    default: break;
  }
}

}  // namespace rules
