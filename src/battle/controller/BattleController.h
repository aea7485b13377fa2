#pragma once

#include <optional>

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace cutscene {
class CutscenePlayer;
}

namespace game {

class AssetPreloadBatch;
class BattleCaptionOverlay;
class SwitchableBehaviourRegistry;
struct CellRecord;
struct FieldObjectRecord;
struct UnitBattleRecord;

/// The battle's own numbers.
struct BattleState {
  std::vector<Shared<UnitBattleRecord>> unitRecords;
  std::vector<Shared<FieldObjectRecord>> fieldObjectRecords;
  std::vector<Shared<CellRecord>> cellRecords;
  float turnClock = 0;
  int stageId = 0;
  /// The wave's place in the stage, from 1; a branch wave lies at a half.
  float waveProgress = 0;
  int branchWaveId = 0;
  int rollCursor = 0;
  /// Numbers both units and actions.
  int actionCounter = 0;
  int leaderSerial = 0;
};

/// Runs one battle: waves, phases, the action stack, selection and the end. `GameRoot::GetGameplayController`
/// finds it. Its topics each have a source file beside this one.
class BattleController : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BattleController>& type);

  void BeginBattle();
  void RestartWaves();
  void StartBattleTriggers();
  /// The HUD calls this when its phase banner is over.
  void QueuePhaseStartActions();
  void EndBattle(int winner);
  void Forfeit() { EndBattle(Side::Enemy); }
  void QuitBattle();
  void ContinueAfterBattle();

  // The stage and its clock

  BattleState& GetState();
  Shared<StageConfigRow> GetStageConfig();
  float GetStageMultiplier(int index, int side);
  void ApplyStageModifiers(UnitModel& unit);
  /// A league battle.
  bool HasModeCode100() const;
  float GetTurnClock();
  void SetTurnClock(float clock);
  static int GetSideToAct();
  static int GetTurnNumber();
  static bool IsPlayerPhase() { return GetSideToAct() == Side::Player; }
  float GetWaveProgress();
  void SetWaveProgress(float progress);
  bool IsLastWave();
  int NextActionNumber();
  static bool IsInputLocked();
  static void SetInputLock(int value);
  /// While the pause panel or a question to the player is open, the battle goes no further than the step it
  /// is in: no batch starts, and neither side's AI moves another unit.
  static bool IsHeld();
  SwitchableBehaviourRegistry& GetSideControlHost();

  // Rolls, from the battle's own place in the roll table

  float NextRollFactor();
  /// From `from` up to, but without, `to`.
  int RollInt(int from, int to);
  float RollFloat(float from, float to);

  // Units

  /// Keeps a new unit, and its record, for the rest of the battle.
  void Adopt(Shared<UnitModel> unit);
  /// Puts the unit on the field if need be, and gives it an actor.
  void SpawnUnitActor(UnitModel& unit);
  /// The action stack waits from this call until the next.
  void OnUnitActorLoading(int serial) { appearingUnits.Add(serial); }
  void OnUnitActorReady(UnitActor& actor);
  void RemoveUnit(int serial, bool withTrigger);
  void RemoveUnitsOfSide(int side);
  /// Throws the unit to a free cell that is not among `excluded`; without one, it is lost.
  void RelocateUnit(UnitModel& unit, const CellSet* excluded = nullptr);
  std::optional<Cell> PickFreeCell(UnitModel& unit, const CellSet* excluded);

  /// Also finds the removed ones and the wave's leader.
  Ref<UnitModel> GetUnit(int serial) const;
  Ref<UnitActor> GetUnitActor(int serial) const;
  Ref<UnitModel> FindUnitByRecord(const UnitTemplate& entry) const;
  bool IsRemoved(int serial) const;
  /// -1 for a character that is not in the party.
  static int GetTeamSlot(int characterId);
  Ref<UnitModel> GetTeamSlotUnit(int slot) const;
  UnitList ActiveUnitsOfSide(int side) const;
  UnitList ActiveOpponentsOf(const UnitModel& unit) const;
  UnitList PlayerUnitsOfKindZero() const;
  std::vector<Ref<UnitActor>> ViewsOfActiveSide(int side) const;
  bool AreAllEnemiesDown() const;
  static bool IsActiveOnSideToAct(Ref<UnitModel> unit);
  bool IsUnitOfCurrentWave(const UnitModel& unit) const;
  void ResetUnitSkillStats();

  // Cells and field objects

  static const OrderedMap<Cell, Ref<FieldCell>>& GetCellTable();
  static Ref<FieldCell> GetCell(Cell cell);
  /// Those with terrain.
  static std::vector<Ref<FieldCell>> CellsWithSkillSlot();
  static std::vector<Shared<FieldObject>> CellObjectActors();
  /// Those that could hold the unit.
  static CellList CellsTargeting(UnitModel& unit);
  std::optional<Cell> TryFindCellAtPoint(Vector2 point) const;
  void PlaceFieldObject(Shared<FieldObject> object);
  void SpawnFieldObjectAt(int rowId, Cell cell, float duration);
  void SpawnFieldObject(Shared<FieldObjectRecord> record);
  void AddStateItemA(Shared<FieldObjectRecord> record);
  /// One field object of that row has left.
  void DecrementCount(int rowId);

  // The action stack: the batch pushed last runs first.

  /// Does nothing for null.
  void PushBatch(Shared<ActionBatch> batch);
  void RunNextBatch();
  void FireTrigger(int trigger, Callback<> onDone, int argument);
  void RecordHit(int serial, int skillType);
  /// A part of the unit has broken.
  void QueueActorReaction(int serial);
  /// Plays its death.
  void PlayUnitReaction(UnitModel& unit, Callback<> onDone);
  /// Keeps what a batch has loaded for the rest of the wave.
  void KeepAssetsOf(const AssetPreloadBatch& loader);
  void BeginSkillPresentation(ActionBatch& batch);
  void EndSkillPresentation(ActionBatch& batch);

  // Selection and what the field shows

  void SetSelectedUnit(Ref<UnitModel> unit);
  void ShowSelection(bool announce, bool voice);
  void RefreshSelection();
  void EndSelection();
  void MoveSelectedTo(UnitModel& unit, Cell cell);
  void AfterMove();
  /// Walks the unit to the cell; mode 1 then starts its energy action.
  void RequestMove(int serial, Cell cell, int moveMode);
  /// Clears outlines and area marks.
  void RefreshCellMarks();
  /// Clears only the area marks.
  void ResetCellMarks();
  void ResetUnitActors();
  void HighlightCells(const CellPath& path, bool on);
  void ShowMarkerAt(Transform& parent);
  void HideMarker();
  bool HasActiveMoveEffect() const { return moveEffect && moveEffect->ActiveSelf(); }
  void SpotlightUnits(const std::vector<SkillTarget>& targets, Ref<UnitModel> unit, bool onlyInPlay,
                      bool allLayers);
  void RegisterSceneObject(GameObject& object);
  void ClearSceneObjects();
  void ClearSceneObjectsAndSpawnStageEffects();
  void HideBattleUi();
  /// Spawns the effects that wait on units; answers the longest of their times and `seconds`.
  float PlayPendingUnitEffects(float seconds);

  // The victory scene, which no stage of the sample starts

  void BeginVictoryPoses();
  void RestoreUnitViews();

  // Rarely needed

  void StartSideControl();
  void DestroySideControlHost();
  Ref<UnitModel> FindUnitWhere(int characterId) const;
  void AddStateRecord(Shared<UnitBattleRecord> record);
  void AddStateItemB(Shared<CellRecord> record);
  void ResetStateRecords();
  void ClearStateLists();
  void FinishBatches();

  /// Null for a stage outside any group.
  Shared<StageGroupRow> mode;
  Shared<WaveRow> wave;
  int waveId = 0;
  int averageTeamLevel = 0;
  /// By serial: those on the field, and those that have left it in any wave.
  OrderedMap<int, Ref<UnitModel>> units;
  OrderedMap<int, Ref<UnitModel>> removedUnits;
  /// Has no actor and holds no cell.
  Ref<UnitModel> waveLeader;
  Ref<UnitModel> selectedUnit;
  /// The stage's conditions that this battle has met.
  std::vector<int> metConditions;
  Ref<GameObject> sceneRoot;
  Ref<GameObject> storyObject;
  /// The player on that object's child "Cutscene".
  Ref<cutscene::CutscenePlayer> storyCutscene;

  /// Runs once, when the stack is empty and no unit is still appearing.
  Callback<> completionCallback;
  Shared<ActionBatch> currentBatch;

  /// While it is set, the end of a battle starts no routine.
  Value endOverride;

 protected:
  void Awake() override { Register(); }
  void OnDestroy() override { Shutdown(); }

 private:
  /// The benchmark that measures how a wave is built, without the rest of a wave's start.
  friend struct WaveBuildingBench;

  struct StageModifier {
    int skillId;
    int targetKind;
  };
  /// A row id at a cell, as a wave lists its units and objects.
  struct Placement {
    int id;
    Cell cell;
  };
  struct HitRecord {
    int serial;
    int skillType;
  };
  struct NextWaveChoice {
    float progress;
    /// 0 when there is no further wave.
    int waveId;
  };

  // BattleController.cpp
  void Register();
  void Shutdown();
  void Update() override;
  UnitList UnitsInPlay() const;
  std::vector<Ref<UnitActor>> LivingActors() const;

  // Waves.cpp
  void ScaleEnemiesToDifficulty();
  void RollStageModifiers(std::string_view tableIds);
  void SetUpScene();
  NextWaveChoice NextWave();
  void StartWave();
  void ClearField();
  void BuildWave();
  void LayTerrain();
  void PlaceSquad();
  void PlaceOpponents();
  void PutOnField(UnitModel& unit, Cell cell);
  void ShowUnits();

  // ActionStack.cpp
  void ClearBatches();
  void Resume() { ProcessActorReactions(); }
  void ResumeWithCallback(Callback<> onDone);
  void RunStackThen(void (BattleController::*next)());
  void ProcessActorReactions();
  void OnBatchesDrained();
  void OnUnitReactionDone();
  Routine NextBatchRoutine();

  // Phases.cpp
  void StartTurn();
  Routine BannerRoutine(Ref<GameObject> banner);
  void StartTurnBody();
  void BringReinforcements();
  void StartPhaseRoutine();
  Routine TurnStartRoutine();
  void FirePhaseStartTrigger();
  void BeginSidePhase();
  void OnEndTurnRequested();
  void QueueFieldObjectActions();
  void QueueCellActions();
  void FirePhaseEndTrigger();
  void BuildActingList();
  void NextActor();
  void ActWithFirst();
  void StartActorRoutine();
  Routine StatusTickRoutine(Ref<UnitModel> unit, std::vector<Shared<StatusEffect>> statuses);
  void DropFirstActor();
  void FinishSidePhase();
  void AdvanceTurnAfterDelay();
  Routine TurnStartRefreshRoutine();
  void AdvanceTurn();

  // Opening.cpp
  void PlayOpening();
  void PlayStory(int firstLineId, const std::string& cutscene, void (BattleController::*whenThereIsNone)());
  void OpenWithoutStory();
  void SetStoryRoot(GameObject& container);
  void PlayStoryCutscene(GameObject& story);
  void LeaveVictoryStage();
  void PlaceUnitsOnCells();
  void ShowWaveIntro();
  void ShowAllUnitActors();
  void OnIntroFinished();

  // Ending.cpp
  /// The side that has won, if one has.
  std::optional<int> CheckBattleEnd();
  bool CheckSideCondition(int side, std::string_view condition) const;
  /// Ends the battle if it is decided, and says whether it is.
  bool EndIfDecided(bool testAnew);
  Routine EndBattleRoutine(int winner);
  void SendResult(bool won);
  void CollectMetConditions();
  void OnBattleResult(const ResponseEnvelope& answer);
  /// A refused report leaves nothing to show or to play on, so the player is taken off the field.
  void OnRequestRefused(const EventArgs& args);
  void AnnounceMilestones();
  void OpenFollowUpPanel();

  // Selection.cpp
  void OnCellTapped(const EventArgs& args);
  void AimAt(Cell cell);
  void TapEmptyCell(FieldCell& ground);
  void OnUnitChosen(const EventArgs& args);
  void ShowSelectedRange();
  void PlaySelectionVoice();
  void ApplyMove(int serial, Cell cell, int moveMode);

  // Spawning.cpp
  void DropInTween(Ref<UnitModel> unit, Cell cell);

  // Presentation.cpp
  void ShowStageEffect(int effectId);
  Routine SkillCutInRoutine(Shared<ActionBatch> batch);
  void ShowSkillStep(ActionBatch& batch);
  Routine BatchEndRoutine();
  void CheckSlowMotionFinish();
  Routine HitStopRoutine();

  // VictoryScene.cpp
  void OnPoseLoaded(GameObject& pose);
  void OnVictoryStageLoaded(GameObject& victory);
  Routine CutsceneWaitRoutine();
  void EndVictoryPoses();
  Routine UnitEntranceRoutine(Ref<UnitActor> actor, float delay);

  // The stage
  std::optional<BattleState> state;
  Shared<StageConfigRow> stage;
  std::vector<float> ownMultipliers;
  std::vector<float> enemyMultipliers;
  std::vector<StageModifier> stageModifiers;
  std::vector<int> waveIds;
  bool openingShown = false;
  bool playStory = false;
  bool firstClear = false;
  Ref<SwitchableBehaviourRegistry> sideControl;
  Shared<ResponseEnvelope> resultAnswer;

  // The wave
  std::vector<Shared<UnitModel>> ownedUnits;
  /// Field objects, by the clock at which they come.
  OrderedMap<float, std::vector<Placement>> reinforcements;
  /// The field objects that stand, by row.
  OrderedMap<int, int> spawnCounts;
  OrderedSet<int> appearingUnits;
  int pendingAppearances = 0;
  /// Those that have yet to make their closing attack.
  UnitList actingUnits;

  // The action stack, and what is dealt with after each batch
  std::vector<Shared<ActionBatch>> actionStack;
  std::vector<int> pendingActorReactions;
  std::vector<HitRecord> hitRecords;
  std::vector<int> deathsWithTrigger;
  std::vector<int> plainDeaths;
  /// A batch was due while the battle was held.
  bool batchHeld = false;
  /// Deaths that are still being shown.
  int reactionCount = 0;

  // What is shown
  Shared<AssetPreloadBatch> preloadedAssets;
  std::vector<Ref<GameObject>> sceneObjects;
  Ref<GameObject> moveEffect;
  Shared<EffectInstance> cutInEffect;
  Ref<GameObject> storyContainer;
  Ref<BattleCaptionOverlay> storyOverlay;
  Ref<GameObject> victoryStage;
  std::vector<Ref<UnitActor>> victoryViews;
  std::vector<Ref<GameObject>> victoryPoses;
};

}  // namespace game
