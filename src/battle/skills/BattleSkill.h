#pragma once

#include <optional>

#include "battle/Battle.h"
#include "battle/skills/SkillAreaShape.h"

namespace game {

class SkillHitContext;

/// One timed moment of a skill's use.
struct SkillTimelineEvent {
  enum class Kind {
    End = 0,
    DamageHit = 1,
    EffectHit = 2,
    AfterImage = 3,
    TargetEffect = 4,
    OwnerEffect = 5,
    Sound = 9
  };
  static constexpr float kFramesPerSecond = 30;

  SkillTimelineEvent(int frame, Kind type) : type(type), time(frame / kFramesPerSecond), frame(frame) {}

  void SetTime(float seconds);
  /// By frame, then by type, with the end last.
  int CompareTo(const SkillTimelineEvent& other) const;

  Kind type;
  float time;
  int frame;
  /// The part of the whole value that a damage hit deals.
  float share = 0;
  /// Of an effect or a sound.
  int id = 0;
  /// An after-image's colour.
  std::string name;
  bool isFirstHit = false;
  bool isLastHit = false;
  bool isLastAction = false;
};

/// Reads `frame*type*parameter|...`. `rowId` is for the error that a bad entry throws.
std::vector<SkillTimelineEvent> ParseList(std::string_view text, int rowId);

/// One skill of one owner. `GameplayModel::CreateSkill` picks the subclass for its kind. Its topics each have
/// a source file beside this one.
class BattleSkill : public SharedObject {
 public:
  BattleSkill(int skillId, SkillOwner owner);

  const Shared<SkillRow>& GetSkillRow() const { return row; }
  /// Null, after an error line, for a skill without one.
  Shared<SkillPresentationRow> GetVisualRow() const;
  Cell GetOrigin() const { return origin; }
  /// Its owner's present cell, or else the origin.
  Cell GetCastCell() const;
  /// Its owner's facing; right without one.
  bool IsFacingRight() const;
  bool PicksOneTarget() const;
  /// Its area differs from its mirror image.
  bool IsAsymmetric() const { return area.isAsymmetric; }

  // Whether it may be used

  bool CanUseNow();
  bool CanUseAuto();
  bool CanTriggerOn(int trigger, int eventCode);
  bool IsAvailableThisTurn() const;
  bool IsOwnerEligible() const;
  bool MeetsOwnerRequirements() const;
  bool PartsAllowUse() const;
  bool IsExpired() const;
  float RollValue();

  // Area and targets. The first four fill `targets`, `targetCells` and `lineClear`.

  void GetAreaCells(Cell from, bool primary, bool forward, bool whole);
  void ComputeArea();
  void ComputeAreaPart(bool primary, bool forward);
  bool HasTargetsAt(Cell from, bool facingRight);
  bool CanTarget(UnitModel& unit, bool checkConditions);
  bool IsCellAllowed(Cell cell) const;
  bool CheckHpConditions(Ref<UnitModel> user, Ref<UnitModel> target) const;
  static bool CompareHpRatio(const UnitModel& unit, int comparison, float threshold);
  CellSet GetWholeArea(Cell from, bool asWritten) const;
  /// The offsets of the unit's parts that it hits.
  CellSet GetSpreadCells(UnitModel& unit) const;
  /// All that it could hit from anywhere in its owner's move range.
  CellSet ReachableCells() const;
  CellSet CellsFrom(Cell from) const;
  void ShowPreview(bool withSpread);

  // One use

  void ResetTimeline();
  /// Runs the events from `index` on that are due at `time`, and moves `index` past them. True when the end
  /// ran.
  bool AdvanceTimeline(int& index, float time);
  /// Adds the names of the assets that only this kind of skill needs.
  virtual void CollectKindAssets(std::vector<std::string>& /*paths*/) {}
  /// `event` is null when a cell or a stage applies the skill outside any timeline.
  void HitTargets(SkillTimelineEvent::Kind hitPhase, const SkillTimelineEvent* event);
  bool AllHitsDone() const { return hitPhaseCount >= hitCount; }
  Shared<SkillHitContext> GetHitContext(UnitModel& unit) const;
  void CheckKill(UnitModel& unit);
  virtual void OnCastEnd();
  void FinishUse();

  // What its owner shows of it

  void StartCastVisual(UnitModel& unit);
  void SetCastVisualActive(bool active);
  bool RestoreBaseSkin();
  void Dispose();

  const int skillId;
  SkillOwner owner;
  /// Null for a cell's or a field object's skill.
  Ref<UnitModel> ownerUnit;
  /// The owner's character, cell type or field object row.
  int ownerCode = 0;
  int side = 0;
  /// An `ActionKind`, or a passive type.
  int skillType = 0;
  int damageKind = 0;
  int uses = 0;
  /// Its place in its batch.
  int orderIndex = 0;

  std::vector<SkillTarget> targets;
  CellSet targetCells;
  /// For each cell of the area last computed, whether the line to it is clear.
  OrderedMap<Cell, bool> lineClear;
  std::vector<SkillTimelineEvent> timeline;
  /// What the present use has hit, each once.
  std::vector<SkillTarget> hitSet;
  bool criticalHappened = false;
  Shared<EffectInstance> castEffect;

 protected:
  virtual void OnFirstHitTarget(const SkillTarget& /*target*/) {}
  virtual void OnEffectHitTarget(const SkillTarget& /*target*/) {}
  virtual void AfterEffectHitTarget(const SkillTarget& /*target*/) {}

  /// Gives the unit the value of that effect row, to be dealt by the damage hits.
  void AddHitContext(UnitModel& unit, int effectId);
  bool IsBelowTierOf(const UnitModel& unit) const;
  bool IsGuardedBy(const UnitModel& unit) const;
  std::string AppearMotion() const;

  Shared<SkillRow> row;
  SkillAreaShape area;
  /// The effect row whose shares of the damage return to the owner, or null.
  Shared<SkillEffectRow> effect;

 private:
  // The numbers of the row's range, target and timing texts.
  enum RangeKind { LastAttacker = 1, ChosenTargets = 2, Killer = 3 };
  enum TargetingMode { Units = 0, AnyCells = 1, VacantCells = 2, FreeCells = 3 };
  enum SelectionMode { OneAtRandom = 1, LowestRatio = 2, HighestRatio = 3, MostHitPoints = 4 };
  enum SideFilter { Foes = 1, Friends = 2 };
  enum Phase { OwnPhase = 0, OpposingPhase = 1 };
  enum Cadence { FromRound = 1, InRoundOfLife = 2, UpToRound = 3, EveryNthRound = 4 };

  struct StatusRule {
    enum Mode { AtMost = 0, AtLeast = 1, Absent = 2 };
    int mode;
    int statusId;
    int stacks;
  };
  struct HpCondition {
    enum Subject { Owner = 0, Target = 1 };
    int subject;
    int comparison;
    float threshold;
  };
  /// What one hit comes to, and how it is shown.
  struct Hit {
    int value = 0;
    int absorbed = 0;
    int popupKind = 0;
    bool isDamage = false;
    bool isShown = true;
  };

  void AdoptOwner();
  void ReadRow();
  static bool Meets(const UnitModel& unit, const std::vector<StatusRule>& rules);
  bool HasUsesLeft() const;
  void SetOwnerMarked(UnitModel& unit, bool marked);

  bool IsEligible(Ref<UnitModel> unit, bool checkConditions);
  void ScanArea(const CellSet& offsets, Cell from, bool checkConditions);
  bool IsCellCandidate(const FieldCell& ground) const;
  void ChooseUnits();
  void ChooseCells();

  void BuildTimeline();
  void RunEvent(const SkillTimelineEvent& event);
  void AfterLastAction(UnitModel& unit);
  void ReportTarget() const;
  void ApplyToTarget(const SkillTarget& target, const SkillTimelineEvent* event);
  Hit ResolveHit(UnitModel& unit, SkillHitContext& context, const SkillTimelineEvent* event);
  std::string HurtParts(UnitModel& unit, int change) const;
  static void ShowHitFeedback(UnitModel& unit, std::string_view hurtKeys, bool isDamage,
                              const SkillTimelineEvent* event);
  void ShowNumber(Ref<HitNumberPopup>& popup, UnitModel& unit, const Hit& hit, int effectType) const;
  bool PassesImmunity(const SkillTarget& target) const;
  void ApplyDrain(int total);
  void SpawnHitEffect(const SkillTarget& target, const SkillTimelineEvent& event) const;

  // From the owner and the row
  Cell origin;
  int ownerRowId = 0;
  int createdRound = 1;
  int rangeKind = 0;
  bool absoluteCells = false;
  int selectionMode = 0;
  int targetingMode = 0;
  int sideFilter = 0;
  int categoryFilter = 0;
  int phase = 0;
  int cadence = 0;
  int cadenceValue = 0;
  std::vector<HpCondition> hpConditions;
  std::vector<StatusRule> ownerStatusRules;
  std::vector<StatusRule> targetStatusRules;
  std::vector<int> intactPartIds;
  std::vector<int> brokenPartIds;
  std::vector<int> requiredUsedSkills;
  std::vector<int> excludedUsedSkills;
  std::vector<int> ownerRowIds;
  std::vector<int> allowedIds;
  std::vector<int> ownerGroups;
  std::vector<int> targetGroups;

  // Of the area last computed
  UnitList candidateUnits;
  CellList candidateCells;

  // Of the present use
  int hitCount = 0;
  int hitPhaseCount = 0;
  int phaseDamage = 0;
  bool hitSetCleared = false;
  bool pendingUse = false;
  OrderedMap<Ref<UnitModel>, Shared<SkillHitContext>> hitContexts;
  OrderedMap<Ref<UnitModel>, Ref<HitNumberPopup>> hitBars;
  Ref<HitNumberPopup> drainBar;
};

}  // namespace game
