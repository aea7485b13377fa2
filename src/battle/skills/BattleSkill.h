#pragma once

#include <optional>

#include "battle/Battle.h"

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

/// One skill of one owner. `GameplayModel::CreateSkill` picks the subclass for its kind. Its topics each have
/// a source file beside this one.
class BattleSkill : public SharedObject {
 public:
  BattleSkill(int skillId, SkillOwner owner);

  Shared<SkillRow> GetSkillRow() const;
  /// Null, after an error line, for a skill without one.
  Shared<SkillPresentationRow> GetVisualRow() const;
  Cell GetOrigin() const { return origin; }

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
  /// Its area differs from its mirror image.
  bool isAsymmetric = false;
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

  Cell origin;
  int hitCount = 0;
  int hitPhaseCount = 0;
};

}  // namespace game
