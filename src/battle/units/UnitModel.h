#pragma once

#include <optional>

#include "battle/Battle.h"
#include "data/UnitAttributes.h"

namespace game {

/// A unit's numbers.
struct UnitBattleRecord {
  /// Unique in the battle.
  int serial = 0;
  /// The original character, also while transformed.
  int characterId = 0;
  /// 0 until the first set-up is done.
  int equipmentId = 0;
  int level = 0;
  int cellX = 0;
  int cellY = 0;
  /// Of a summoned unit, on the battle's clock; a lifetime of 0 has no end.
  float spawnTime = 0;
  float lifetime = 0;
  int rollCursor = 0;
  int side = 0;
  int energy = 0;
  int actionsLeft = 0;
  int shield = 0;
  int hitPoints = 0;
  int hitPointsBonus = 0;
  int attackBonus = 0;
  int defenceBonus = 0;
  /// To magic defence.
  int fourthBonus = 0;
  /// True when it faces right.
  bool facingDefault = false;
  /// A serial; -1 for no unit, and 0 while it is not defeated.
  int defeatedBy = 0;
  int lastAttacker = 0;
};

/// One unit of any side in a battle. Its topics each have a source file beside this one.
class UnitModel : public SharedObject {
 public:
  /// Makes a unit that the running battle owns, but does not put it on the field. `entry` is the player's
  /// character that it stands for, and then decides the character. A level of 0 means the stage's.
  static UnitModel& Create(int characterId, int side, Shared<UnitTemplate> entry = nullptr, int level = 0);

  // Numbers

  int GetSerial() const { return record->serial; }
  void SetSerial(int value) { record->serial = value; }
  int GetCharacterId() const { return record->characterId; }
  int GetSide() const { return record->side; }
  void SetSide(int value) { record->side = value; }
  int GetLevel() const { return record->level; }
  void SetLevel(int value) { record->level = value; }
  int GetHitPoints() const { return record->hitPoints; }
  int GetCurrentHitPoints() const { return GetHitPoints(); }
  void SetHitPoints(int value) { record->hitPoints = value; }
  int GetShield() const { return record->shield; }
  int GetCurrentShield() const { return GetShield(); }
  void SetShield(int value) { record->shield = value; }
  int GetEnergy() const { return record->energy; }
  int GetActionsLeft() const { return record->actionsLeft; }
  void SetActionsLeft(int value) { record->actionsLeft = value; }
  int GetHitPointsBonus() const { return record->hitPointsBonus; }
  void SetHitPointsBonus(int value) { record->hitPointsBonus = value; }
  int GetAttackBonus() const { return record->attackBonus; }
  void SetAttackBonus(int value) { record->attackBonus = value; }
  int GetDefenceBonus() const { return record->defenceBonus; }
  void SetDefenceBonus(int value) { record->defenceBonus = value; }
  int GetFourthBonus() const { return record->fourthBonus; }
  void SetFourthBonus(int value) { record->fourthBonus = value; }
  float GetSpawnTime() const { return record->spawnTime; }
  void SetSpawnTime(float value) { record->spawnTime = value; }
  float GetLifetime() const { return record->lifetime; }
  void SetLifetime(float value) { record->lifetime = value; }
  bool IsFacingDefault() const { return record->facingDefault; }
  int GetDefeatedBy() const { return record->defeatedBy; }
  void SetDefeatedByRaw(int serial) { record->defeatedBy = serial; }
  int GetLastAttacker() const { return record->lastAttacker; }
  void SetLastAttacker(int serial) { record->lastAttacker = serial; }

  float GetAttributeValue(int attributeId) const;
  float GetStateModifier(int attributeId) const;
  /// Maximum hit points.
  int GetRoundedAttribute3() const;
  /// Attack.
  int GetRoundedAttribute4() const;
  float GetHitPointRatio() const;

  // Life and death

  /// Without `relative` it sets the value. A unit that falls to 0 leaves the battle.
  void ChangeHitPoints(int amount, Ref<UnitModel> source, bool relative);
  /// A gain stops at `capFactor` times the maximum hit points, unless that is 0.
  void ChangeShield(int amount, Ref<UnitModel> source, float capFactor);
  /// Capped at the current action's cost. True when there is an actor to show it.
  bool SetEnergy(int value);
  int RegenerateEnergy();
  void Leave(bool defeated);
  /// Still in play.
  bool IsActive() const;
  void SetDefeatedBy(int serial, int skillKind);
  /// Once for each step of the clock.
  void UpdateTick();

  // Rolls, from the unit's own place in the roll table

  float NextRollFactor();
  int RollInt(int from, int to);
  float RollFloat(float from, float to);

  // Set-up and transformation

  void Initialize(int characterId);
  void ResolveProfileRow();
  void RebuildActions();
  void PickNextAction();
  /// Character 0 changes it back. `appearAnimation` may be empty.
  void Transform(int characterId, float duration, std::string appearAnimation);
  void RevertTransform();
  /// After a transformation or a summons; a phase begins with `ResetActions`.
  void ResetForPhase();
  void ResetEnergy();
  /// Between waves.
  void ResetForReuse();
  void SetAppearance(int lookId, Ref<UnitModel> source);
  void ReloadAppearanceIndices();
  int GetFirstAppearanceValue() const;
  int GetSecondAppearanceValue() const;
  void LogMissingAnimation(UnitActor& actor, int skillId) const;

  // What it may do

  /// May still move; true also while it is charging.
  bool CanAct() const;
  bool CanBeDragged() const;
  /// Takes an action row's id or an `ActionId`, and on success fills the `chosen` fields.
  bool CanUseSkill(int actionId);
  bool CanStillUseSkill(const BattleSkill& skill) const;
  bool CanUseCurrentAction();
  bool CanUseBaseAction() const;
  bool IsChargeReady() const;
  bool IsReadyInOwnPhase() const;
  bool IsAutoPlayAllowed() const;
  bool IsRowKind2Or3() const;
  int GetBaseActionRowId() const;
  /// Of the current action, or else of the base action.
  int GetActionRowId() const;

  // Acting

  /// 1 when the action started and 0 when it was refused; `onDone` runs either way.
  float StartAction(int actionId, Callback<> onDone);
  void RunMainPhase();
  void RunAfterPhase();
  void RunReactionPhase();
  void FinishAction();
  void ResetSkillStats();
  static void ResetAllSkillStats();

  // Skills

  Shared<BattleSkill> GetOrCreateSkill(int skillId);
  void EnsureSkills(std::string_view skillIds);
  void AddSkill(int skillId);
  void AddSkillsFromText(std::string_view skillIds);
  void RemoveSkill(int skillId);
  void RefreshSkillReadiness();
  void ReattachAll();
  bool HasSkillsFor(int trigger) const;
  void CollectUsableSkills(int trigger, SkillList& skills, int argument);
  /// Null when no skill answers the trigger.
  Shared<ActionBatch> TryBuildActionBatch(int trigger, int argument);
  static int CompareSkillOrder(const BattleSkill& a, const BattleSkill& b);
  SkillList GetBaseActionSkills();
  SkillList GetCurrentActionSkills();
  SkillList GetPanelSkills();

  // Statuses

  /// Takes a `UnitState`.
  bool HasState(int state) const;
  Shared<StatusEffect> GetTimedState(int statusId) const;
  void AddState(int statusId, int stacks, const BattleSkill& skill);
  void RemoveState(const StatusRow& row);
  void RemoveFirstStateOfKind(int state);
  /// Changes the stacks that count uses (`acted`) or hits.
  void TickStates(bool acted);
  /// Takes the statuses' visuals away.
  void TickTimedStates();
  void ExpireTimedEntries();
  /// Those that hurt or heal over time, in the order they act.
  std::vector<Shared<StatusEffect>> ListStatesOfKind1006Or1010() const;
  std::vector<Shared<StatusEffect>> ListStatesWithText() const;
  void ExportStates(OrderedMap<std::string, std::string>& stacksById) const;
  void RefreshStatusView();

  // Reach and movement

  bool RefreshReach();
  /// Rebuilds `actionableCells` and `otherActionableCells`.
  bool GetActionableCells();
  void ResetActions();
  /// With `animate` it walks there; without, it is there at once and its actor follows, by a tween or not.
  void SetPosition(Cell cell, bool animate, bool tween = false, float seconds = 0);
  void SetPositionDefault(Cell cell) { SetPosition(cell, true); }
  /// Takes the cell at once, displacing whoever it may.
  void MoveTo(Cell cell);
  void LeaveCell();
  void SetCurrentCell(Cell cell);
  Ref<FieldCell> GetCurrentFieldCell() const;
  MovePlanner& GetPathFinder();
  bool OccupiesCell(Cell cell) const;
  bool CanActOnCell(Cell cell);
  bool CanTargetCell(Cell cell);
  bool CanOccupy(Cell cell);
  bool HasMoveOptions() const;
  bool HasNoPendingMove() const;
  /// The cells beyond its reach that could hold it, nearest first.
  CellList GetTargetCellsByDistance();
  CellList NearestCells(const CellList& cells) const;
  CellList NearestOccupiedCells(int side) const;

  // Facing

  void SetFacing(bool right);
  bool FacingForMode(FacingMode mode) const;
  FacingMode ModeOfFacing() const;
  bool ApplyFacingMode(FacingMode mode);
  bool WouldApplyFacing(FacingMode mode) const;
  FacingMode CompareColumn(float x) const;

  // The body of a large unit. Offsets are from `originCell`.

  bool IsLarge() const;
  bool HasDamageableParts() const;
  CellSet GetBodyOffsets() const;
  Shared<FieldObstacle> GetPartAtCell(Cell cell) const;
  Shared<FieldObstacle> TryGetPart(int partId) const;
  std::optional<Cell> TryGetPartOffset(Cell cell) const;
  std::optional<Cell> TryGetPartOffsetInArea(const CellSet& area) const;
  std::vector<Shared<FieldObstacle>> ListParts() const;
  /// The `hurtKey` of the part that is there; empty for none.
  std::string HitPartAt(int partNumber, int change, Cell offset);
  void CountBrokenPartsByRow(OrderedMap<int, int>& counts) const;

  // Planning

  bool BuildBasePlanner();
  bool BuildCurrentPlanner();
  Shared<ActionPlanner> GetActivePlanner() const { return usesCurrentPlanner ? currentPlanner : basePlanner; }
  void RefreshActivePlanner();
  CellList GetSkillTargetCells(Cell from, int skillId, bool facingRight);
  CellList GetSkillTargetCellsForRow(Cell from, const SkillLevelRow& action, bool facingRight);

  // What the field shows of it

  void ShowBaseActionArea();
  void ShowCurrentActionArea(bool markCells = false);
  void ClearMarkedCells();
  void ShowHover(Ref<GameObject> target);
  void ShowSelected();
  void ClearHoverFlags();
  /// The name of that animation; empty for none.
  std::string GetLookText(UnitAnimKind kind) const;
  /// The lengths of its animations, in seconds.
  float GetNamedValue(const std::string& animation) const;
  void SetNamedValue(const std::string& animation, float seconds);
  float GetNamedValueOfLookText(UnitAnimKind kind) const;
  /// Victory and defeat.
  float PlayLookAnimation6();
  void PlayLookAnimation11();

  // Who it is

  const Shared<UnitBattleRecord> record = MakeShared<UnitBattleRecord>();
  /// The player's character that it stands for, or null.
  Shared<UnitTemplate> unitTemplate;
  /// Changes with a transformation.
  Shared<CharacterRow> character;
  Shared<CharacterAnimationRow> look;
  /// May be null.
  Shared<SkinRow> skin;
  Shared<EquipmentRow> equipment;
  int grade = 0;
  UnitAttributes attributes;
  int waveId = 0;
  bool hasLeft = false;
  bool stageModifiersApplied = false;
  int aiLevel1 = 0;
  int aiLevel2 = 0;

  int transformCharacterId = 0;
  float transformStart = 0;
  float transformDuration = 0;

  // Its actions

  /// The free attack.
  Shared<SkillLevelRow> baseAction;
  /// The energy action, or null.
  Shared<SkillLevelRow> currentAction;
  Shared<SkillLevelRow> firstExtraAction;
  /// Kept while transformed.
  int fixedActionId = 0;
  /// The current action is announced a turn ahead.
  bool telegraphed = false;
  int energyPerPhase = 1;

  /// What the last successful `CanUseSkill` settled on.
  Shared<SkillLevelRow> chosenAction;
  std::vector<SkillTarget> chosenTargets;
  OrderedMap<Ref<UnitModel>, CellSet> chosenPartOffsets;
  CellSet chosenCells;

  /// By trigger, then by skill id.
  OrderedMap<int, OrderedMap<int, Shared<BattleSkill>>> triggerSkills;
  OrderedMap<int, Shared<BattleSkill>> actionSkills;
  /// By status row id.
  OrderedMap<int, Shared<StatusEffect>> statuses;
  std::vector<int> states;

  // Tallies; the last three are for one action.

  int damageDealt = 0;
  int damageTaken = 0;
  int healingDone = 0;
  int criticalCount = 0;
  int guardHitCount = 0;
  OrderedSet<int> usedSkillIds;

  // Where it is

  Cell currentCell;
  /// Where its areas start. It differs from `currentCell` only during a drag.
  Cell originCell;
  Cell previousCell;
  bool savedFacing = false;
  CellSet movePattern;
  /// Its move range.
  CellList candidates;
  bool hasIsolatedReachCell = false;
  /// Where it may go now, with and without the cell it is on.
  CellList actionableCells;
  CellList otherActionableCells;

  std::vector<int> partIds;
  OrderedMap<int, Shared<FieldObstacle>> parts;

  Shared<ActionPlanner> basePlanner;
  Shared<ActionPlanner> currentPlanner;
  bool usesCurrentPlanner = false;

  // How it is shown

  Ref<UnitActor> view;
  /// The skeleton prefabs of its own shape, and of its present one.
  std::string baseModelPath;
  std::string modelPath;
  /// To play when its skeleton is next ready; empty for none.
  std::string pendingAnimation;
  int lastCaptionId = 0;
  OrderedMap<int, std::vector<int>> pendingEffects;
  bool hoverShown = false;
  bool selectionShown = false;

  /// Raised by the actor.
  Event<> actorReady;
  Event<> moveFinished;

 private:
  struct ScriptStep {
    int actionId;
    bool telegraphed;
  };

  bool IsOwnPhase() const;
  bool IsPlayedAutomatically() const;
  bool NeedsMissingActor() const;
  bool HoldsState(int state) const { return Contains(states, state); }
  bool IsBarredFrom(int actionKind) const;
  void TallyChange(int amount, Ref<UnitModel> source);
  int DefaultLevel() const;
  void SetUpNumbers();
  Shared<SkillLevelRow> ActionOfGrade(int lineId) const;
  void PickScriptedAction();
  void DrawPattern();
  void ForgetChoice();
  void RunStep(Shared<ActionBatch> batch, void (UnitModel::*next)());
  int ChosenSkillType();
  SkillList SkillsOf(const SkillLevelRow& action);
  void AppendActionSkills(const SkillLevelRow& action, SkillList& skills);
  SkillList AllTriggerSkills() const;
  CellSet ReachPattern() const;
  void Occupy(Cell cell, UnitList& displaced);
  Shared<FieldObstacle> PartAtOffset(Cell offset) const;
  float SqrDistanceTo(Cell cell) const { return (cell - originCell).SqrMagnitude(); }
  BattleSkill& ComputeAreaOf(const SkillLevelRow& action);
  /// The HUD, if its card shows this unit.
  Ref<BattleHud> OwnCard() const;
  void RefreshCard() const;
  void AnnounceNewShape();
  static void ResumeAutomaticPlay();

  std::vector<Shared<ActionPatternRow>> patterns;
  std::vector<ScriptStep> pendingSteps;
  Callback<> actionDone;
  int lastActionId = 0;
  Shared<MovePlanner> pathFinder;
  OrderedMap<std::string, float> animationLengths;
  Ref<GameObject> lastHovered;
  CellList markedCells;
};

}  // namespace game
