/*
 * Keeps the list of battle speeds and each player's place in it, and turns that place into the
 * time scale. The index and the switch live in the preferences under keys with the player's id;
 * the object itself holds the steps, the AI's factors and the state of a freeze. `LoadSpeedSteps`
 * comes first, since without steps the speed is 1.
 */
#include "services/GameSpeedControl.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/PrefKey.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/SystemRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"

namespace game {
namespace {

constexpr char kDefaultSteps[] = "1|1.5";
// Above zero because the freeze is timed in game time, which would stand still at 0 and never end
// it.
constexpr float kFrozenTimeScale = 0.01f;
/// In game time, so a second on the clock.
constexpr float kFreezeSeconds = 0.01f;

int GetPlayerValue(std::string_view keyPattern) {
  const Shared<PlayerProfile> player = PlayerDataCache::Instance()->profile;
  return player ? PlayerPrefs::GetInt(Format(keyPattern, player->playerId)) : 0;
}

void SetPlayerValue(std::string_view keyPattern, int value) {
  const Shared<PlayerProfile> player = PlayerDataCache::Instance()->profile;
  if (player) GameRoot::SetIntPrefAndSave(Format(keyPattern, player->playerId), value);
}

}  // namespace

void GameSpeedControl::LoadSpeedSteps() {
  // A missing row falls back to the default steps, unlike the constants below.
  const auto row = ConfigTables::FindRow<ConstantRow>(ConstantId::GameSpeedSteps);
  steps = Select(Split(row ? row->value : kDefaultSteps, ListText::ItemSeparator), ParseFloat);
  valueTableA = TextListParser::ParseIndexed<float>(ConfigTables::GetConstant(ConstantId::AiAttackFactors));
  valueTableB = TextListParser::ParseIndexed<float>(ConfigTables::GetConstant(ConstantId::AiDangerFactors));
  valueC = ConfigTables::GetFloatConstant(ConstantId::AiThreatSpread);
}

int GameSpeedControl::GetStepIndex() { return GetPlayerValue(PrefKey::SpeedStepFormat); }

void GameSpeedControl::SetStepIndex(int index) { SetPlayerValue(PrefKey::SpeedStepFormat, index); }

bool GameSpeedControl::NextStep() const {
  // With steps 1 and 1.5, index 0 moves to 1 and gives true; from 1, the next would be 2, so 0 is
  // stored and the result is false.
  const int next = std::max(GetStepIndex(), 0) + 1;
  const bool exists = HasIndex(steps, next);
  SetStepIndex(exists ? next : 0);
  return exists;
}

void GameSpeedControl::SetLastStep() const { SetStepIndex(std::max(Count(steps) - 1, 0)); }

float GameSpeedControl::GetCurrentSpeed() const {
  // The clamp covers an index stored when the list was longer: 5 with two steps gives the last
  // one.
  return steps.empty() ? 1 : steps[Clamp(GetStepIndex(), 0, Count(steps) - 1)];
}

void GameSpeedControl::ApplySpeed() const { Time::SetTimeScale(GetCurrentSpeed()); }

void GameSpeedControl::ResetTimeScale() { Time::SetTimeScale(1); }

bool GameSpeedControl::GetSwitch() { return GetPlayerValue(PrefKey::AutoPreferenceFormat) == 1; }

void GameSpeedControl::SetSwitch(bool on) { SetPlayerValue(PrefKey::AutoPreferenceFormat, on ? 1 : 0); }

void GameSpeedControl::Freeze() {
  Log::Info("The game is frozen for a moment");
  running = false;
  freezeStart = Time::Now();
  Time::SetTimeScale(kFrozenTimeScale);
}

void GameSpeedControl::UpdateFreeze() {
  // A freeze begun at 50 ends once the clock is past 50.01.
  if (freezeStart <= 0 || Time::Now() - freezeStart <= kFreezeSeconds) return;
  freezeStart = 0;
  // Returns to the stored step, whatever the scale was before the freeze; `running` stays false.
  ApplySpeed();
}

}  // namespace game
