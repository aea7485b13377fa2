// How the mirror takes an answer, and the records in it.

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/rows/QuestRows.h"
#include "data/rows/StageRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"

namespace game {
namespace {

/// The `typeCode` of a quest that the player is given: at a stage, named by its `triggerKey`, or as a daily
/// one, which waits at no stage and has no key.
constexpr int kGivenQuestKind = 1;

// The table that holds the row decides the category. An id without a row, or with one in another
// table, gives nothing, and `ApplyItemChanges` then skips its record.
std::optional<ItemCategory> CategoryOf(int id) {
  const Shared<ConfigRow> row = GameRoot::GetRowById(id);
  if (!row) return std::nullopt;
  switch (row->tableIndex) {
    case DataTableName::Condition: return ItemCategory::Item;
    case DataTableName::ModelDataD: return ItemCategory::Piece;
    case DataTableName::ItemDataI: return ItemCategory::Avatar;
    default: return std::nullopt;
  }
}

/// The screens take the mark away once the player has looked.
void MarkAsNew(const NoticeRecord& notice) {
  PlayerPrefs::SetInt(
      GameRoot::GetPlayerKey(notice.textKey.empty() ? std::to_string(notice.id) : notice.textKey), 1);
  if (ConfigTables::Store().IsRowOfTable(notice.id, DataTableName::ItemDataI)) {
    GameRoot::Instance().GetUiState().newIds.push_back(notice.id);
  }
}

}  // namespace

void PlayerDataCache::Describe(TypeBuilder<PlayerDataCache>& type) { type.Base<SingletonBehaviour>(); }

Ref<PlayerDataCache> PlayerDataCache::DestroyAndGet() {
  Destroy(GetGameObject());
  return Instance();
}

void PlayerDataCache::AddAnyResponseListener(ResponseHandler listener) {
  // While the game quits, the singleton is not asked for and the listener is silently dropped.
  if (!IsQuitting()) Instance()->anyResponseListeners.Add(std::move(listener));
}

void PlayerDataCache::RemoveAnyResponseListener(const ResponseHandler& listener) {
  if (!IsQuitting()) Instance()->anyResponseListeners.Remove(listener);
}

void PlayerDataCache::NotifyAnyResponse(ResponseEnvelope& answer) {
  answer.handled = true;
  anyResponseListeners(answer);
  GameRoot::Instance().OnResponse(answer);
}

// Never ends by itself. It moves `serverNow` on by a second per wait, and the next answer that
// carries a server time sets it right again.
Routine PlayerDataCache::CreateClockIterator() {
  while (true) {
    co_await WaitForSeconds(1);
    serverNow = serverNow.AddSeconds(1);
  }
}

// The order matters: the clock is set before mails are stamped with it, and the records and the
// quest index are up to date before the events that announce them go out.
void PlayerDataCache::ApplyResponse(GameMessage& answer) {
  if (answer.serverTime != DateTime()) serverNow = answer.serverTime;
  if (!clockCoroutine) clockCoroutine = StartCoroutine(CreateClockIterator());

  // A summary in this same answer has the new experience already.
  if (profile && answer.values.ContainsKey(rules::AnswerFlag::PlayerExp)) {
    GameRoot::Instance().GetUiState().pendingPopupValue = profile->exp;
  }
  if (answer.summary) {
    // A new object instead of an update in place: whoever still holds the former profile keeps its
    // old values.
    profile = MakeShared<PlayerProfile>();
    profile->CopyFrom(*answer.summary);
  }

  ApplyNotices(answer.notices);
  ApplyRecords(answer);
  if (!answer.table11Changes.empty()) {
    RebuildQuestIndex();
    GameRoot::DispatchEvent(EventName::OffersChanged);
  }
  if (!answer.table3Changes.empty() || !answer.values.empty()) {
    GameRoot::DispatchEvent(EventName::PlayerDataChangedEvent);
  }
  ApplyCounters(answer);
  ApplyMails(answer.mails);

  // An answer of kind `None` belongs to no request, so its code is announced by an event, provided
  // it has a text.
  if (answer.kind == RequestKind::None && TextIdOf(answer.resultCode) > 0) {
    GameRoot::DispatchEvent(EventName::CodePushed, {TextIdOf(answer.resultCode)});
  }
}

// Splits the notices: those of units become the sorted `unitNoticeIds` and are taken out of the
// answer, so later readers of it find only the others. Without a unit notice of count 1, the ids
// of an earlier answer stay in place.
void PlayerDataCache::ApplyNotices(std::vector<NoticeRecord>& notices) {
  if (notices.empty()) return;
  const auto isOfUnit = [](const NoticeRecord& notice) {
    return notice.noticeKind == rules::RewardSource::UnitNotice;
  };

  noticePairs.clear();
  for (const NoticeRecord& notice : notices | std::views::reverse) {
    if (!isOfUnit(notice)) {
      MarkAsNew(notice);
    } else if (notice.count == 1) {
      // The first piece of a character's gear brings the character.
      noticePairs.emplace_back(notice.id, notice.count);
    }
  }
  std::erase_if(notices, isOfUnit);

  if (noticePairs.empty()) return;
  // Each pair kept here has the count 1, so the ids alone decide the order: 30 and 10 become 10,
  // 30.
  StableSort(noticePairs, ComparePairs);
  unitNoticeIds.Clear();
  unitNoticeIds.AddRange(Select(noticePairs, &NoticePair::first));
}

int PlayerDataCache::ComparePairs(const NoticePair& a, const NoticePair& b) { return (a > b) - (a < b); }

void PlayerDataCache::ApplyRecords(const GameMessage& answer) {
  ApplyChanges(timedEvents, answer.timedEventChanges);
  ApplyChanges(unitExtras, answer.table10Changes);
  ApplyGearChanges(answer.table2Changes);
  ApplyItemChanges(answer.table3Changes);
  RefreshUnits(answer);
  ApplyChanges(features, answer.table7Changes);
  ApplyStageChanges(answer.table8Changes);
  ApplyChanges(parties, answer.table9Changes);
  ApplyChanges(quests, answer.table11Changes);
  ApplyChanges(smallRecords, answer.table5Changes);
  ApplyChanges(shopRecords, answer.entryChanges);
  ApplyChanges(missionRecords, answer.missionChanges);

  // What the answer lacks stays as it was. An empty `groupValues` therefore means "no change" and
  // cannot clear the counters.
  if (answer.progress) progressSnapshot = MakeShared<ProgressSnapshot>(*answer.progress);
  if (answer.extra) selection = answer.extra->rowId;
  if (!answer.groupValues.empty()) nestedCounters = answer.groupValues;
}

void PlayerDataCache::ApplyItemChanges(const OrderedMap<int, ItemRecord>& changes) {
  for (const auto& [id, record] : changes) {
    const std::optional<ItemCategory> category = CategoryOf(id);
    if (!category) continue;
    OrderedMap<int, ItemRecord>& items = itemsByCategory.GetOrAdd(*category);
    // The record carries the new total, not a difference: with 5 in stock, a change with count 3
    // leaves 3. A count of 0 removes the entry, so no item is kept with nothing in stock.
    if (record.changeState == rules::ChangeState::Removed || record.count <= 0) {
      items.Remove(id);
    } else {
      items.Set(id, record);
    }
  }
}

void PlayerDataCache::ApplyStageChanges(const OrderedMap<int, Table8Record>& changes) {
  ApplyChanges(clearedStages, changes);
  for (const auto& [stageId, record] : changes) {
    // A change to a stage also takes its group off the pending features. A stage without a row is
    // still recorded above, but has no group to remove.
    if (const auto stage = ConfigTables::FindRow<StageConfigRow>(stageId))
      Remove(pendingFeatureIds, stage->groupId);
  }
}

void PlayerDataCache::RebuildQuestIndex() {
  // Quests without a row go first; the loop below relies on it when it uses the row unchecked.
  quests.RemoveIf([](int id, const QuestRecord&) { return !ConfigTables::FindRow<QuestDataRow>(id); });
  questIndex.Clear();
  for (const auto& [id, record] : quests) {
    const Shared<QuestDataRow> quest = ConfigTables::GetRow<QuestDataRow>(id);
    if (quest->typeCode != kGivenQuestKind || record.state != QuestState::Open || quest->triggerKey.empty())
      continue;
    // Only the first part of the key counts. If it is "1203" for quest 7, the index leads from
    // stage 1203 to quest 7. A stage has one entry, however many open quests name it.
    if (const auto stageId = TryParseInt(Split(quest->triggerKey, ListText::PairSeparator).front())) {
      questIndex.Set(*stageId, id);
    } else {
      // Throwing would lose the rest of an answer that is saved already.
      Log::Error("The quest {} names no stage in \"{}\"", id, quest->triggerKey);
    }
  }
}

void PlayerDataCache::ApplyMails(std::vector<MailRecord>& mails) {
  for (MailRecord& mail : mails) {
    // `ApplyResponse` has already set `serverNow` from this answer, if it had a time. Stamped
    // before the copy is kept, so the list and the event carry the same time.
    mail.receivedAt = serverNow;
    std::vector<MailRecord>& kept = mailsByKind.GetOrAdd(mail.kind);
    kept.push_back(mail);

    if (mail.kind == MailKind::Gain || mail.kind == MailKind::Announcement) {
      GameRoot::DispatchEvent(EventName::NewFeedRecordEvent, {mail});
    } else if (mail.kind == MailKind::Chat) {
      // The first constant limits the chat mails kept. With a limit of 50 and 52 mails, the 2
      // oldest go; with 40, the excess of -10 is clamped to 0 and nothing is erased. Trimmed
      // before the event, so its listeners find the shortened list.
      const int excess = Count(kept) - At(GameRoot::Instance().constantList, 0);
      kept.erase(kept.begin(), kept.begin() + Clamp(excess, 0, Count(kept)));
      GameRoot::DispatchEvent(EventName::Kind3MailReceived, {mail});
    }
  }
}

}  // namespace game
