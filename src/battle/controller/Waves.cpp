// Preparing the stage, and building each of its waves.

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleAssets.h"
#include "battle/BattleSceneView.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/StageCodes.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/BattlefieldInput.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "core/assets/AssetPreloadBatch.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "model/PlayerDataCache.h"
#include "services/GameSpeedControl.h"
#include "services/IndexedPairTable.h"
#include "ui/screens/battle/BattleHud.h"

namespace game {
namespace {

using BattleHelpers::ParseIntList;
using ConfigTables::GetRow;

/// Values of `ModifierTableRow::targetKind`; any other means everyone.
enum ModifierTarget { Enemies = 2, OwnUnits = 3, EnemyBosses = 4 };

bool IsModifierFor(int targetKind, const UnitModel& unit) {
  // Only the player's side counts as own, so a neutral unit is treated like an enemy here.
  const bool isOwn = unit.GetSide() == Side::Player;
  switch (targetKind) {
    case Enemies: return !isOwn;
    case OwnUnits: return isOwn;
    case EnemyBosses: return !isOwn && unit.IsRowKind2Or3();
    default: return true;
  }
}

std::vector<float> ParseFloats(std::string_view text) {
  // Empty items are dropped before parsing, so an index into the result counts only the filled
  // ones.
  return Select(TextListParser::SplitNonEmpty(text), ParseFloat);
}

/// The entries of `a*b*c|...`, each as its parts.
std::vector<std::vector<std::string>> ParseEntries(std::string_view text) {
  return Select(TextListParser::SplitNonEmpty(text),
                [](const auto& entry) { return Split(entry, ListText::PairSeparator); });
}

// Reads the column at `first` and the row right after it.
Cell CellAt(const std::vector<std::string>& parts, int first) {
  return {ParseFloat(At(parts, first)), ParseFloat(At(parts, first + 1))};
}

}  // namespace

// The first call loads the stage and does the work that goes with it: multipliers, rolled
// modifiers, mode, progress events and the story flag. As long as `stage` is set, later calls just
// return it, so modifiers are not rolled twice.
Shared<StageConfigRow> BattleController::GetStageConfig() {
  if (stage) return stage;
  BattleState& numbers = GetState();
  // A state without a stage takes the entry selected in the UI and keeps it.
  if (numbers.stageId == 0) numbers.stageId = GetUiState().selectedEntryId;
  stage = GetRow<StageConfigRow>(numbers.stageId);
  ownMultipliers = ParseFloats(stage->ownMultipliers);
  enemyMultipliers = ParseFloats(stage->enemyMultipliers);
  // Rewrites `enemyMultipliers` in place, so it must follow the parsing above.
  ScaleEnemiesToDifficulty();
  RollStageModifiers(stage->modifierTableIds);
  numbers.branchWaveId = GetUiState().stageIndex;

  if (stage->groupId > 0) {
    mode = GetRow<StageGroupRow>(stage->groupId);
    if (HasModeCode100()) DispatchEvent(EventName::ProgressStepEvent, {BattleMilestone::LeagueEntered});
    if (mode->groupKind == StageGroupKind::AlwaysOpen)
      DispatchEvent(EventName::ProgressStepEvent, {BattleMilestone::OpenGroupEntered});
  }
  firstClear = !PlayerDataCache::Instance()->IsStateOne(numbers.stageId);
  // A story stage tells its story each time, other stages only until they have been cleared.
  playStory = stage->typeCode == kStoryStageKind || firstClear;
  return stage;
}

void BattleController::ScaleEnemiesToDifficulty() {
  for (const Shared<AreaRow>& difficulty : ConfigTables::GetTable<AreaRow>()) {
    // Only the row whose `areaId` equals the player's counter is used. If its scaling text is
    // empty, or no row matches, the multipliers stay as parsed.
    if (difficulty->areaId != PlayerDataCache::Instance()->counterValue39) continue;
    if (difficulty->scalingText.empty()) return;
    // With `enemyFactor` 10 the formula gives the value back; a larger factor raises values
    // between 0 and 1. For 0.5 and factor 20: 0.5 * 0.5 * 20 * 0.1 + 0.25 = 0.75. A value of 1
    // stays 1 whatever the factor.
    for (float& value : enemyMultipliers)
      value = (1 - value) * value * difficulty->enemyFactor * 0.1f + value * value;
    return;
  }
}

float BattleController::GetStageMultiplier(int index, int side) {
  // Until the stage is loaded the multiplier is 1. Sides other than the player's share the enemy
  // list.
  return stage ? At(side == Side::Player ? ownMultipliers : enemyMultipliers, index) : 1;
}

// Draws one entry from each table, with the second part of an entry as its weight, and keeps its
// skill id with the table's target kind.
void BattleController::RollStageModifiers(std::string_view tableIds) {
  for (const int tableId : ParseIntList(tableIds)) {
    const Shared<ModifierTableRow> table = GetRow<ModifierTableRow>(tableId);
    const auto entries = ParseEntries(table->entries);
    const auto weightOf = [](const std::vector<std::string>& entry) { return ParseInt(At(entry, 1)); };
    int draw = RollInt(0, Sum(entries, weightOf));
    // The weights are taken off the draw until it falls below zero. With weights 30, 50 and 20, a
    // draw of 45 becomes 15 and then -35, so the second entry wins; draws 0 to 29 give the first.
    // The predicate changes `draw`, so the entries must be tested in order.
    const auto drawn =
        std::ranges::find_if(entries, [&](const auto& entry) { return (draw -= weightOf(entry)) < 0; });
    if (drawn != entries.end()) stageModifiers.push_back({ParseInt(drawn->front()), table->targetKind});
  }
}

void BattleController::ApplyStageModifiers(UnitModel& unit) {
  for (const auto [skillId, targetKind] : stageModifiers) {
    if (!IsModifierFor(targetKind, unit)) continue;
    // Each modifier acts as a skill created for the unit with that same unit as its only target,
    // and its hit is applied directly.
    const Shared<BattleSkill> skill = GameplayModel::CreateSkill(skillId, Ref(unit));
    skill->targets = {Ref(unit)};
    skill->HitTargets(SkillTimelineEvent::Kind::EffectHit, nullptr);
  }
}

void BattleController::SetUpScene() {
  StartSideControl();
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->SetupBattle();
  BattleSceneView& scene = *Root().GetUiRootHolder();
  // GetStageConfig must have run before NextWave, which reads `stage` without a check. The scene
  // is built before the first wave is put into it.
  sceneRoot = InstantiateUnder(GetStageConfig()->prefabPath, scene.GetTransform());
  scene.InitCamera();
  RestartWaves();
}

void BattleController::RestartWaves() {
  waveIds = ParseIntList(GetStageConfig()->mapListText);
  SetWaveProgress(0);
  // Does not start anything if the list yields no wave id above zero.
  if (NextWave().waveId > 0) StartWave();
}

// Works out the next wave without changing the progress. Id 0 means that none is left.
BattleController::NextWaveChoice BattleController::NextWave() {
  const float halfStep = GetWaveProgress() + 0.5f;
  const int branchWaveId = GetUiState().stageIndex;
  // A branch wave sits at a half step between two listed ones. With `branchPosition` 1.5, progress
  // 1 leads to 1.5 and the branch, and from there ceil(2.0) = 2 leads to the second listed wave,
  // so none is skipped. Halves are exact in a float, so `==` works.
  if (halfStep == stage->branchPosition && branchWaveId > 0) return {halfStep, branchWaveId};
  const float progress = std::ceil(halfStep);
  const int index = static_cast<int>(progress) - 1;
  return {progress, HasIndex(waveIds, index) ? waveIds[index] : 0};
}

void BattleController::StartWave() {
  const NextWaveChoice next = NextWave();
  // The choice is made from the old progress, so it has to be taken before this is stored.
  SetWaveProgress(next.progress);
  waveId = next.waveId;
  wave = GetRow<WaveRow>(waveId);
  // Clears with the old units still in `units`, so that ClearField can decide who stays; BuildWave
  // then reads the new `wave` row.
  ClearField();
  BuildWave();
  ShowUnits();
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->ShowStageGoal();
}

void BattleController::ClearField() {
  Root().GetWorldManager()->input->EndDrag();
  for (const Ref<FieldCell>& ground : GetCellTable().Values()) {
    if (const Shared<FieldObject> object = ground->reservation) object->RemoveView();
    // All occupants give up their cells, also those who stay; PlaceSquad puts these on the start
    // cells of the new wave.
    if (ground->occupant) ground->occupant->LeaveCell();
  }
  // These units are carried over to the next wave. All others leave.
  const UnitList staying = PlayerUnitsOfKindZero();
  for (const Ref<UnitModel>& unit : units.Values()) {
    if (!Contains(staying, unit)) unit->Leave(false);
  }
  for (const auto& [serial, unit] : removedUnits) {
    if (unit->view) DestroyDetached(unit->view->GetGameObject());
  }
  SetSelectedUnit(nullptr);

  hitRecords.clear();
  deathsWithTrigger.clear();
  plainDeaths.clear();
  actingUnits.clear();
  preloadedAssets->Release();
  // Emptied for each wave, which makes `maxPerWave` in PlaceFieldObject a limit per wave.
  spawnCounts.Clear();
  reinforcements.Clear();

  SetTurnClock(1);
  endOverride = {};
  SetInputLock(1);
  GameplayModel::Instance().Reset();
  ClearBatches();
  Root().GetGameSpeedControl().MarkRunning();
  ResetUnitSkillStats();
}

void BattleController::BuildWave() {
  // Timed effects left over from before are ended; references that have become null are skipped.
  for (const Ref<GameObject>& object : sceneObjects) {
    if (const auto lifetime = object ? object->GetComponent<EffectLifetime>() : nullptr)
      lifetime->EndIfTimed();
  }
  // An entry is id, key, column and row: `12*3*4*1` stores id 12 for cell (4, 1) under key 3.
  // Entries with the same key are collected in one list.
  for (const auto& entry : ParseEntries(wave->objectsText)) {
    reinforcements.GetOrAdd(ParseFloat(At(entry, 1))).push_back({ParseInt(entry[0]), CellAt(entry, 2)});
  }
  LayTerrain();
  // The squad must come before the opponents. PlaceSquad takes a non-empty `units` to mean
  // survivors, so opponents placed earlier would keep the first squad from being created.
  PlaceSquad();
  PlaceOpponents();
}

void BattleController::LayTerrain() {
  const std::vector<int> types = ParseIntList(wave->cellsText);
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      // The text lists the cells row by row: the cell at x 2, y 1 takes the entry at kGridColumns
      // + 2.
      GetCell({static_cast<float>(x), static_cast<float>(y)})->ResetCellType(At(types, y * kGridColumns + x));
    }
  }
}

void BattleController::PutOnField(UnitModel& unit, Cell cell) {
  unit.MoveTo(cell);
  units.Add(unit.GetSerial(), unit);
}

void BattleController::PlaceSquad() {
  const CellList startCells = UiUtil::ParseCellList(wave->startCells);
  // Units still present are survivors of an earlier wave: they are moved and reset, not created
  // again. Otherwise the squad comes from the chosen party if the stage has a group, or else from
  // the default squad.
  if (!units.empty()) {
    const UnitList survivors = PlayerUnitsOfKindZero();
    for (int i = 0; i < Count(survivors); ++i) {
      const int slot = stage->typeCode == kStoryStageKind ? 1 : GetTeamSlot(survivors[i]->GetCharacterId());
      // A survivor without a team slot falls back on its place in the list.
      survivors[i]->MoveTo(At(startCells, slot < 0 ? i : slot));
      survivors[i]->ResetForReuse();
    }
  } else if (stage->groupId != 0) {
    const auto& party = GetUiState().unitSlotsA;
    // Every character of the player's has the same level, so that is the average too.
    averageTeamLevel = UnitTemplate::kLevel;
    // An empty slot is skipped but keeps its number, so the unit of slot 2 stands on start cell 2
    // even if slot 1 is empty.
    for (int slot = 0; slot < Count(party); ++slot) {
      if (party[slot])
        PutOnField(UnitModel::Create(party[slot]->unitId, Side::Player, party[slot]), At(startCells, slot));
    }
  } else {
    const std::vector<int> squad =
        ParseIntList(ConfigTables::GetConstant(Root().GetDefaultSquads().GetSecond()));
    for (int slot = 0; slot < Count(squad); ++slot) {
      // An id of 0 marks an empty slot.
      if (squad[slot] != 0) PutOnField(UnitModel::Create(squad[slot], Side::Player), At(startCells, slot));
    }
  }
}

void BattleController::PlaceOpponents() {
  if (!wave->leader.empty()) {
    const std::vector<std::string> entry = Split(wave->leader, ListText::PairSeparator);
    // The leader gets its cells and its serial is stored in the state, but it is not added to
    // `units` here as the other opponents are.
    waveLeader = UnitModel::Create(ParseInt(entry[0]), Side::Enemy);
    waveLeader->SetCurrentCell(waveLeader->originCell = CellAt(entry, 1));
    GetState().leaderSerial = waveLeader->GetSerial();
  }

  const bool meetsSavedParty = HasModeCode100() || (mode && mode->groupKind == StageGroupKind::KeepsOpponent);
  const auto& savedParty = GetUiState().unitSlotsB;
  const auto enemies = ParseEntries(wave->unitsText);
  for (int i = 0; i < Count(enemies); ++i) {
    // In these modes the saved character at the same index is handed to the new unit. Indexes
    // beyond the saved party fall back on the wave's own entry.
    const Shared<UnitTemplate> saved = meetsSavedParty && HasIndex(savedParty, i) ? savedParty[i] : nullptr;
    const int characterId = ParseInt(enemies[i][0]);
    // An entry with id 0 is a gap, unless a saved character fills it.
    if (characterId != 0 || saved)
      PutOnField(UnitModel::Create(characterId, Side::Enemy, saved), CellAt(enemies[i], 1));
  }
  for (const auto& entry : ParseEntries(wave->neutralUnits)) {
    PutOnField(UnitModel::Create(ParseInt(entry[0]), Side::Neutral), CellAt(entry, 1));
  }
}

void BattleController::ShowUnits() {
  const UnitList present = UnitsInPlay();
  // Must be set before the first actor is made, because OnUnitActorReady counts it down and takes
  // 0 to mean a unit that joins later.
  pendingAppearances = Count(present);
  for (const Ref<UnitModel>& unit : present) {
    Root().battleStats->AddUnit(*unit);
    unit->view ? unit->view->ReloadSkeleton() : SpawnUnitActor(*unit);
  }
}

void BattleController::SpawnUnitActor(UnitModel& unit) {
  // A unit placed by the wave is already in `units` and was counted by ShowUnits; only a newcomer
  // is added to both here.
  if (units.TryAdd(unit.GetSerial(), unit)) Root().battleStats->AddUnit(unit);
  const Ref<FieldCell> ground = unit.GetCurrentFieldCell();
  if (!ground) {
    return Log::Error("Character {} ({}) has no cell at {}", unit.character->id, unit.character->GetName(),
                      engine::ToString(unit.currentCell));
  }
  // Stays listed until OnUnitActorReady takes it out.
  appearingUnits.Add(unit.GetSerial());
  InstantiateUnder(AssetPath::UnitActorPrefab, ground->GetTransform())->AddComponent<UnitActor>().unit = unit;
}

void BattleController::OnUnitActorReady(UnitActor& actor) {
  UnitModel& unit = *actor.unit;
  appearingUnits.Remove(unit.GetSerial());
  // With no opening pending, the unit joined a running battle and triggers only its own
  // appearance.
  if (pendingAppearances == 0) return PushBatch(unit.TryBuildActionBatch(Trigger::Appearance, 0));

  // The opening brings the others into view.
  if (unit.GetSide() != Side::Player) actor.SetDescendantsLayer(false);
  // The last actor to be ready fires the trigger for the whole field and then the opening. With
  // three units, the first two calls only count down.
  if (--pendingAppearances == 0) FireTrigger(Trigger::Appearance, {this, &BattleController::PlayOpening}, 1);
}

}  // namespace game
