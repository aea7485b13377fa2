/*
 * Turns short lists of units and cells into config rows, launches a battle from them and runs the
 * game until a wanted state is reached. `Arrange` rewrites the first stage and fills `party` and
 * `startCells`; `AddWave` reads `startCells` for each wave it appends, and `Enter` reads `party`.
 * The rows must therefore be complete before `Enter`. Every wait goes through `Await`, which
 * throws instead of letting a stuck battle hang the test.
 */
#include "support/BattleTest.h"

#include "base/Text.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "core/UiState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"
#include "ui/screens/guide/GuideTriggerService.h"

using namespace game;

namespace {

// The limit for each single wait in `Await`, not only for a whole battle.
constexpr float kLongestBattleSeconds = 1800;

std::string CellAsText(Cell cell) { return fmt::format("{}*{}", cell.x, cell.y); }

}  // namespace

void BattleTest::SetUp() {
  // Comes first because signing in fills the `PlayerDataCache` whose counter is set below.
  SignedInTest::SetUp();
  PlayerPrefs::SetInt(GuideTriggerService::kGuidesOffKey, 1);
  PlayerDataCache::Instance()->counters32.Set(HelpId::Battle, 1);
}

StageConfigRow& BattleTest::Stage(int stageId) { return *ConfigTables::GetRow<StageConfigRow>(stageId); }

WaveRow& BattleTest::Arrange(const std::vector<Placed>& heroes, const std::vector<Placed>& enemies) {
  // Slots beyond the given heroes must be 0, or the default heroes would join in. There are four
  // slots, so `heroes` may hold at most four.
  party = {};
  std::ranges::transform(heroes, party.begin(), &Placed::characterId);
  startCells = Select(heroes, &Placed::cell);
  // `AddWave` appends to this list, so the stage's own waves have to go first.
  Stage().mapListText.clear();
  Stage().ownMultipliers = Stage().enemyMultipliers = "1|1|1|1|1";
  return AddWave(enemies);
}

WaveRow& BattleTest::AddWave(const std::vector<Placed>& enemies) {
  WaveRow& wave = AddRow<WaveRow>(nextWaveId++);
  wave.startCells = Join("|", Select(startCells, CellAsText));
  // A unit 7 on cell (2, 1) becomes "7*2*1"; units are parted by "|".
  wave.unitsText = Join("|", Select(enemies, [](const Placed& enemy) {
                          return fmt::format("{}*{}", enemy.characterId, CellAsText(enemy.cell));
                        }));
  wave.cellsText = Join("|", std::vector<std::string>(kGridColumns * kGridRows, "0"));
  wave.turnLimit = 30;
  wave.musicId = (*ConfigTables::GetTable<WaveRow>().begin())->musicId;

  std::string& waveIds = Stage().mapListText;
  // Two waves give "27990001|27990002", without a leading separator.
  waveIds += fmt::format("{}{}", waveIds.empty() ? "" : "|", wave.id);
  return wave;
}

void BattleTest::SetTerrain(WaveRow& wave, Cell cell, int cellTypeId) {
  std::vector<std::string> types = Split(wave.cellsText, '|');
  // Cells are stored row after row from zero, so (2, 1) is entry `kGridColumns` + 2.
  At(types, static_cast<int>(cell.y * kGridColumns + cell.x)) = std::to_string(cellTypeId);
  wave.cellsText = Join("|", types);
}

void BattleTest::Enter(int stageId) {
  StageConfigRow& stage = Stage(stageId);
  stage.preStoryLineId = stage.postStoryLineId = 0;
  stage.preStoryAsset = stage.postStoryAsset = "";

  UiState& ui = GameBehaviour::GetUiState();
  ui.selectedEntryId = stageId;
  ui.selectedUnits = MakeShared<PartyRecord>(
      PartyRecord{.slot1 = party[0], .slot2 = party[1], .slot3 = party[2], .slot4 = party[3]});
  auto& coordinator = Spawn<BattleLaunchCoordinator>();
  if (stageId == sample::kFirstStage) {
    coordinator.StartBattle();
  } else {
    ResponseEnvelope leave;
    leave.message = GameMessage(RequestKind::StartStageBattle);
    GameRoot::Instance().OnResponse(leave);
  }
  const Ref<BattleController> earlier = GameRoot::Instance().GetGameplayController();
  // A controller from a previous battle may still be registered, so only a different one that
  // already has a wave counts.
  const auto hasBegun = [&] {
    const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController();
    return battle && battle != earlier && battle->wave;
  };
  Await(hasBegun, "the first wave");
  AwaitPlayerPhase();
}

void BattleTest::AwaitPlayerPhase() {
  const auto mayAct = [] {
    return BattleController::IsPlayerPhase() && !BattleController::IsInputLocked() && !Model().phaseBusy;
  };
  // A battle can end outside the player's phase, after which `mayAct` might never hold; `IsOver`
  // ends the wait then.
  Await([&] { return mayAct() || IsOver(); }, "the player's phase");
}

void BattleTest::PlayTurn() {
  GameRoot::DispatchEvent(EventName::EndTurnRequestedEvent);
  AwaitPlayerPhase();
}

int BattleTest::PlayOut() {
  Battle().GetSideControlHost().SetEnabled(Side::Player, true);
  Await(IsOver, "the end of the battle");
  return Model().startValue;
}

bool BattleTest::IsOver() {
  // Any `startValue` but the player's side ends the battle on whichever wave it occurs. The
  // player's side ends it only on the last wave, since otherwise another follows.
  return Model().started && (Model().startValue != Side::Player || Battle().IsLastWave());
}

UnitModel& BattleTest::Unit(int characterId) {
  // Units on the field are listed before removed ones and so are found first. The character must
  // be in one of the two lists, as the result is dereferenced.
  UnitList everyone = Battle().units.Values();
  AddRange(everyone, Battle().removedUnits.Values());
  return *FirstOrDefault(everyone, [=](const auto& unit) { return unit->GetCharacterId() == characterId; });
}

void BattleTest::Await(const std::function<bool()>& condition, std::string_view what) {
  // A failed expectation stops the wait early. The condition is then asked again, so that a wait
  // cut short by a failure throws rather than passing as fulfilled.
  if (RunUntil([&] { return condition() || HasFailure(); }, kLongestBattleSeconds) && condition()) return;
  throw StateError(fmt::format("Waited in vain for {}; the clock stands at {}", what, Model().clock));
}
