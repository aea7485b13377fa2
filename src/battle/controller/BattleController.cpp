// The controller's life, its clock and rolls, and the questions that others ask of it.

#include "battle/controller/BattleController.h"

#include "base/Describe.h"
#include "base/Numbers.h"
#include "battle/BattleAssets.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/FieldCell.h"
#include "battle/units/UnitModel.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/assets/AssetPreloadBatch.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/math/Random.h"
#include "protocol/RequestKind.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

/// The panels behind which the battle waits: the pause panel, the objectives with their Give up, and the
/// question that Give up asks.
constexpr std::string_view kHoldingPanels[] = {PanelKey::BattleInfo, PanelKey::StageConditions,
                                               PanelKey::MessageBox};

}  // namespace

void BattleController::Describe(TypeBuilder<BattleController>& type) { type.Base<GameBehaviour>(); }

// KeepAssetsOf and Shutdown use `preloadedAssets` without a check, so it has to be made here, on
// Awake.
void BattleController::Register() {
  Root().SetGameplayController(this);
  preloadedAssets = MakeShared<AssetPreloadBatch>(this);
}

void BattleController::BeginBattle() {
  Log::Info("The battle begins");
  SetTurnClock(1);
  // Anything but 0 counts as locked, so input stays shut until 0 is set.
  SetInputLock(1);
  GameplayModel::Instance().auxValue1 = 0;
  GameplayModel::Instance().auxValue2 = 0;

  AddResponseListener(RequestKind::EndBattle, {this, &BattleController::OnBattleResult});
  AddEventListener(EventName::RequestFailed, {this, &BattleController::OnRequestRefused});
  AddEventListener(EventName::SelectUnitAtCellEvent, {this, &BattleController::OnCellTapped});
  AddEventListener(EventName::EndTurnRequestedEvent, {this, &BattleController::OnEndTurnRequested});
  AddEventListener(EventName::AimingModeChangedEvent, {this, &BattleController::OnUnitChosen});
  AddEventListener(EventName::StartBattleRequested, {this, &BattleController::StartBattleTriggers});
  AddEventListener(EventName::UnitDied, {this, &BattleController::OnUnitReactionDone});
  AddEventListener(EventName::MarchOutFinishedEvent, {this, &BattleController::StartWave});
  AddEventListener(EventName::MarchInFinishedEvent, {this, &BattleController::OnIntroFinished});

  // Made once and kept, so a second call reuses the same object.
  if (!moveEffect) moveEffect = InstantiateUnder(AssetPath::MoveEffectPrefab, nullptr);
  HideMarker();
  // Comes last, so the listeners and the clock are in place before the scene can raise an event.
  SetUpScene();
}

void BattleController::Shutdown() {
  preloadedAssets->Release();
  Close();
  ClearBatches();
  DestroySideControlHost();
  // The root lets go of the controller last; code reached by the steps above can still find it
  // there.
  Root().SetGameplayController(nullptr);
}

BattleState& BattleController::GetState() {
  // The first call creates the state and draws the starting place in the roll table. Later rolls
  // walk on from there.
  if (!state) state = BattleState{.rollCursor = Random::Range(1, Root().sequenceCount)};
  return *state;
}

void BattleController::AddStateRecord(Shared<UnitBattleRecord> record) {
  AddUnique(GetState().unitRecords, record);
}
void BattleController::AddStateItemA(Shared<FieldObjectRecord> record) {
  AddUnique(GetState().fieldObjectRecords, record);
}
void BattleController::AddStateItemB(Shared<CellRecord> record) { AddUnique(GetState().cellRecords, record); }
void BattleController::ResetStateRecords() { GetState().unitRecords.clear(); }

void BattleController::ClearStateLists() {
  GetState().fieldObjectRecords.clear();
  GetState().cellRecords.clear();
}

float BattleController::GetTurnClock() { return GetState().turnClock; }
void BattleController::SetTurnClock(float clock) {
  // The clock is held twice, in the state and in GameplayModel. Change it only through here, or
  // the two drift apart.
  GameplayModel::Instance().clock = GetState().turnClock = clock;
}
int BattleController::GetSideToAct() { return GameplayModel::Instance().GetPhase(); }
int BattleController::GetTurnNumber() { return GameplayModel::Instance().GetTurn(); }
// Counts up before it answers, so the first number given is 1 and 0 stays free.
int BattleController::NextActionNumber() { return ++GetState().actionCounter; }
bool BattleController::IsInputLocked() { return GameplayModel::Instance().ActionFlag() != 0; }
void BattleController::SetInputLock(int value) { GameplayModel::Instance().SetActionFlag(value); }

bool BattleController::IsHeld() {
  // `started` lifts the hold even with a panel still open; Update then drops the held batch
  // instead of running it.
  if (GameplayModel::Instance().started) return false;
  return std::ranges::any_of(kHoldingPanels, [](std::string_view key) {
    const Ref<UIPanel> panel = UIPanelManager::FindOpenPanel(key);
    // A panel that is open but hidden does not hold the battle.
    return panel && panel->IsVisible();
  });
}

void BattleController::Update() {
  CheckSlowMotionFinish();
  if (!batchHeld || IsHeld()) return;
  // Cleared before RunNextBatch, which may set it again.
  batchHeld = false;
  // A battle given up while it was held plays nothing more.
  if (!GameplayModel::Instance().started) RunNextBatch();
}

float BattleController::GetWaveProgress() { return GetState().waveProgress; }
void BattleController::SetWaveProgress(float progress) {
  GetUiState().roundCounter = GetState().waveProgress = progress;
}
// With three waves, the branch wave at 2.5 is not the last, but 3 is.
bool BattleController::IsLastWave() { return GetWaveProgress() >= static_cast<float>(waveIds.size()); }
bool BattleController::HasModeCode100() const { return mode && mode->groupKind == StageGroupKind::League; }

// Each roll uses up one table entry and moves the cursor. The order of rolls therefore matters:
// one roll more or less shifts the result of those that follow.
float BattleController::NextRollFactor() {
  const auto [index, value] = Root().GetNextSequenceEntry(GetState().rollCursor);
  GetState().rollCursor = index;
  return value;
}

int BattleController::RollInt(int from, int to) {
  // From 2 to 5, a factor of 0.5 gives 2 + floor(1.5) = 3, and 0.99 gives 2 + floor(2.97) = 4.
  // Equal bounds answer `from` but still use up a roll.
  return from + FloorToInt(static_cast<float>(to - from) * NextRollFactor());
}

float BattleController::RollFloat(float from, float to) { return from + (to - from) * NextRollFactor(); }

// Creates the host on first use, so even a mere question such as IsControllerViewEnabled can bring
// it into being.
SwitchableBehaviourRegistry& BattleController::GetSideControlHost() {
  if (!sideControl)
    sideControl = GameObject::Create("SideControl").AddComponent<SwitchableBehaviourRegistry>();
  return *sideControl;
}

bool GameRoot::IsControllerViewEnabled(int side) const {
  return battleController && battleController->GetSideControlHost().IsEnabled(side);
}

void BattleController::StartSideControl() { GetSideControlHost().Initialize(); }

void BattleController::DestroySideControlHost() {
  // The member is emptied as the object is handed over, so a later GetSideControlHost builds a new
  // host.
  if (sideControl) DestroyDetached(std::exchange(sideControl, nullptr)->GetGameObject());
}

void BattleController::Adopt(Shared<UnitModel> unit) {
  // The record is taken first because the next line moves `unit` away. `ownedUnits` holds the
  // Shared pointer, while the maps hold only Refs, so a unit taken off the field stays valid.
  AddStateRecord(unit->record);
  ownedUnits.push_back(std::move(unit));
}

// Looks on the field, then among the removed, then at the leader. OnBatchesDrained depends on the
// second step, as RemoveUnit has already moved the dead there.
Ref<UnitModel> BattleController::GetUnit(int serial) const {
  if (const Ref<UnitModel> unit = units.GetOr(serial, removedUnits.GetOr(serial))) return unit;
  return waveLeader && waveLeader->GetSerial() == serial ? waveLeader : nullptr;
}

Ref<UnitActor> BattleController::GetUnitActor(int serial) const {
  const Ref<UnitModel> unit = GetUnit(serial);
  return unit ? unit->view : nullptr;
}

Ref<UnitModel> BattleController::FindUnitByRecord(const UnitTemplate& entry) const {
  // Compares addresses, so another template with the same content does not match.
  const auto standsForIt = [&](const Ref<UnitModel>& unit) { return unit->unitTemplate == &entry; };
  const Ref<UnitModel> onField = FirstOrDefault(units.Values(), standsForIt);
  return onField ? onField : FirstOrDefault(removedUnits.Values(), standsForIt);
}

Ref<UnitModel> BattleController::FindUnitWhere(int characterId) const {
  return FirstOrDefault(units.Values(),
                        [=](const auto& unit) { return unit->GetCharacterId() == characterId; });
}

bool BattleController::IsRemoved(int serial) const { return removedUnits.ContainsKey(serial); }

// Empty slots are passed over but still count: with slots empty, 12, 30, character 30 is at 2.
int BattleController::GetTeamSlot(int characterId) {
  return FindIndex(GetUiState().unitSlotsA,
                   [=](const auto& entry) { return entry && entry->unitId == characterId; });
}

Ref<UnitModel> BattleController::GetTeamSlotUnit(int slot) const {
  const Shared<UnitTemplate> entry = At(GetUiState().unitSlotsA, slot);
  // An empty slot matches no unit, not even one without a template.
  return FirstOrDefault(units.Values(),
                        [&](const auto& unit) { return entry && unit->unitTemplate == entry; });
}

UnitList BattleController::UnitsInPlay() const {
  return Where(units.Values(), [](const auto& unit) { return unit->IsActive(); });
}

// Takes units with a view whether or not they are active.
std::vector<Ref<UnitActor>> BattleController::LivingActors() const {
  std::vector<Ref<UnitActor>> actors;
  for (const auto& [serial, unit] : units) {
    if (unit->view) actors.push_back(unit->view);
  }
  return actors;
}

UnitList BattleController::ActiveUnitsOfSide(int side) const {
  return Where(UnitsInPlay(), [=](const auto& unit) { return unit->GetSide() == side; });
}

UnitList BattleController::ActiveOpponentsOf(const UnitModel& unit) const {
  return Where(UnitsInPlay(), [&](const auto& other) { return other->GetSide() != unit.GetSide(); });
}

UnitList BattleController::PlayerUnitsOfKindZero() const {
  return Where(units.Values(), [](const auto& unit) {
    return unit->GetSide() == Side::Player && unit->character->unitKind == UnitKind::Playable;
  });
}

// Keeps one entry for each active unit, so a unit without an actor yields a null; LivingActors
// leaves those out.
std::vector<Ref<UnitActor>> BattleController::ViewsOfActiveSide(int side) const {
  return Select(ActiveUnitsOfSide(side), [](const auto& unit) { return unit->view; });
}

// Goes by hit points, not IsActive, so an enemy at 0 that is still in `units` counts as down. A
// field without enemies answers true.
bool BattleController::AreAllEnemiesDown() const {
  return std::ranges::none_of(units, [](const auto& entry) {
    return entry.second->GetSide() != Side::Player && entry.second->GetHitPoints() > 0;
  });
}

// Null answers false, so callers can pass a selection that may be empty.
bool BattleController::IsActiveOnSideToAct(Ref<UnitModel> unit) {
  return unit && unit->IsActive() && unit->GetSide() == GetSideToAct();
}

bool BattleController::IsUnitOfCurrentWave(const UnitModel& unit) const { return unit.waveId == waveId; }

void BattleController::ResetUnitSkillStats() {
  for (const auto& [serial, unit] : units) {
    unit->ResetSkillStats();
    unit->guardHitCount = 0;
  }
}

const OrderedMap<Cell, Ref<FieldCell>>& BattleController::GetCellTable() {
  return Root().GetWorldManager()->cells;
}

Ref<FieldCell> BattleController::GetCell(Cell cell) { return GameplayModel::GetActorAtCell(cell); }

std::vector<Ref<FieldCell>> BattleController::CellsWithSkillSlot() {
  return Where(GetCellTable().Values(), [](const auto& ground) { return bool(ground->GetCellTypeRow()); });
}

std::vector<Shared<FieldObject>> BattleController::CellObjectActors() {
  std::vector<Shared<FieldObject>> objects;
  for (const auto& [cell, ground] : GetCellTable()) {
    if (ground->reservation) objects.push_back(ground->reservation);
  }
  return objects;
}

CellList BattleController::CellsTargeting(UnitModel& unit) {
  return Where(GetCellTable().Keys(), [&](Cell cell) { return unit.CanTargetCell(cell); });
}

// Tests a square around each cell's centre. If the spacing were 100, an offset of (30, -45) would
// hit and (30, -55) would miss. Both edges count, so a point exactly between two cells goes to the
// one that comes first in the table.
std::optional<Cell> BattleController::TryFindCellAtPoint(Vector2 point) const {
  constexpr float kPickTolerance = GameRoot::kCellSpacing / 2;
  for (const auto& [cell, ground] : GetCellTable()) {
    const Vector2 offset = point - ground->GetTransform().Position();
    if (std::abs(offset.x) <= kPickTolerance && std::abs(offset.y) <= kPickTolerance) return cell;
  }
  return std::nullopt;
}

}  // namespace game
