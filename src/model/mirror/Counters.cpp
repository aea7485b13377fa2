// How the mirror takes the keyed values of an answer.

#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/ConfigTables.h"
#include "model/PlayerDataCache.h"
#include "protocol/GameMessage.h"

namespace game {
namespace {

namespace AnswerFlag = rules::AnswerFlag;

// Sent whenever an answer carries a player level, before the step from the table below that may
// belong to that level.
constexpr int kLevelUpStep = 75000092;
/// The levels that are progress steps of their own.
constexpr std::pair<int, int> kStepsByLevel[] = {
    {6, 75000097}, {10, 75000093}, {15, 75000094}, {20, 75000095}, {30, 75000096},
};

// Listeners get their own shared copy of the whole answer, so they don't depend on the lifetime of
// the caller's message.
void AnnounceProduct(const GameMessage& answer) {
  GameRoot::DispatchEvent(EventName::ActivityRecordsChangedEvent, {MakeShared<GameMessage>(answer)});
  std::string values;
  for (const auto& [key, value] : answer.values) values += fmt::format(" {}={}", key, value);
  Log::Info("A product was delivered:{}", values);
}

}  // namespace

// Spreads the keyed values of one answer over the mirror. The profile is updated first because
// AnnounceLevelUp, reached through ApplyPlayerCounters, compares profile->level with the step
// table.
void PlayerDataCache::ApplyCounters(const GameMessage& answer) {
  if (profile) profile->UpdateFromCounters(answer.values);
  ApplyPlayerCounters(answer);
  // Both results are stored before they are tested; calling the two methods inside the condition
  // would let a true first result skip the second and leave its values unapplied.
  const bool rulesChanged = ApplyRowCounters(answer);
  const bool stagesChanged = ApplyStageStates(answer.values);
  // Each of these can unlock a button.
  if (rulesChanged || stagesChanged || answer.FindValue(AnswerFlag::PlayerLevel)) {
    GameRoot::Instance().ClearTrackedObjects();
  }
}

void PlayerDataCache::ApplyPlayerCounters(const GameMessage& answer) {
  if (answer.FindValue(AnswerFlag::EventsStale)) GameRoot::DispatchEvent(EventName::TimedEventsStale);
  if (const auto count = answer.FindValue(AnswerFlag::Table5Count)) {
    counterCopies.Set(AnswerFlag::Table5Count, *count);
    GameRoot::DispatchEvent(EventName::SmallRecordsChanged);
  }
  // The remaining time becomes a fixed moment on the server's clock: 90 seconds received at
  // 12:00:00 give 12:01:30.
  if (const auto seconds = answer.FindValue(AnswerFlag::SecondsToEnergy))
    counterDeadline = serverNow.AddSeconds(*seconds);
  if (answer.FindValue(AnswerFlag::PlayerExp)) GameRoot::DispatchEvent(EventName::PlayerExpChanged);
  if (answer.FindValue(AnswerFlag::PlayerLevel)) AnnounceLevelUp();
  if (const auto value = answer.FindValue(AnswerFlag::Counter29))
    LocalSettingsStore::SetAccountCounter(*value);

  // The current value is the fallback, so a key that the answer lacks leaves its counter
  // unchanged.
  counterValue34 = answer.values.GetOr(AnswerFlag::Counter34, counterValue34);
  counterValue36 = answer.values.GetOr(AnswerFlag::CountedCurrency, counterValue36);
  counterValue38 = answer.values.GetOr(AnswerFlag::UnlockedDifficulty, counterValue38);
  // A value other than 1 turns the switch off, while a missing key leaves it as it is.
  if (const auto seen = answer.FindValue(VideoId::Opening)) serverSwitch1 = *seen == 1;
  if (const auto seen = answer.FindValue(VideoId::RunInterlude)) serverSwitch2 = *seen == 1;
  if (const auto difficulty = answer.FindValue(AnswerFlag::Difficulty)) {
    counterValue39 = *difficulty;
    GameRoot::DispatchEvent(EventName::CurrentRunChanged);
  }
}

// Only an exact match sends a second step. Level 10 sends 75000092 and 75000093, level 11 just
// 75000092, and a jump from 9 to 11 sends nothing for 10.
void PlayerDataCache::AnnounceLevelUp() const {
  GameRoot::Instance().GetUiState().pendingPopupFlag = true;
  GameRoot::DispatchEvent(EventName::ProgressStepEvent, {kLevelUpStep});
  for (const auto& [level, step] : kStepsByLevel) {
    if (profile && profile->level == level) GameRoot::DispatchEvent(EventName::ProgressStepEvent, {step});
  }
}

// Files each value by the table of the row that its key names, skipping keys that name no row.
// Returns true when the answer held a Constant row, even if its value is the one already in force.
bool PlayerDataCache::ApplyRowCounters(const GameMessage& answer) {
  OrderedMap<int, int> overrides;
  for (const auto& [id, value] : answer.values) {
    const Shared<ConfigRow> row = ConfigTables::Store().TryGetRow(id);
    if (!row) continue;
    switch (row->tableIndex) {
      case DataTableName::UsageLimit: AnnounceProduct(answer); break;
      case DataTableName::Constant: overrides.Set(id, value); break;
      case DataTableName::BattleDataA: counters31.Set(id, value); break;
      case DataTableName::HubDataB: counters32.Set(id, value); break;
      case DataTableName::SkillLevel: counters65.Set(id, value); break;
      default: break;
    }
  }
  if (overrides.empty()) return false;
  // The new set replaces the former one whole, so a constant missing from this answer loses its
  // override. An answer without constants has already returned and leaves the old set in place.
  GameRoot::Instance().GetUiState().featureOverrides = std::move(overrides);
  return true;
}

bool PlayerDataCache::ApplyStageStates(const OrderedMap<int, int>& counters) {
  bool changed = false;
  for (const auto& [id, state] : counters) {
    if (!ConfigTables::Store().IsRowOfTable(id, DataTableName::LinkTarget)) continue;
    const int* known = stageStates.Find(id);
    // A stage that is not yet known counts as changed whatever its state, and an earlier change is
    // kept by the |=.
    changed |= !known || *known != state;
    stageStates.Set(id, state);
  }
  return changed;
}

}  // namespace game
