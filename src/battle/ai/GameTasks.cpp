/*
 * Behaviour-tree actions through which a graph drives one unit's brain. An action works on the
 * UnitBrain in its ExecuteHook, copies results into its bound parameters and then ends itself with
 * success or failure. The order in the tree matters: an ability is chosen first, the target
 * actions then rely on brain.ability and leave brain.targetCell behind, and the move action walks
 * to that cell. Two of them, the move and the use of a skill, can stay running after ExecuteHook
 * until a callback arrives.
 */
#include "battle/ai/GameTasks.h"

#include "base/Describe.h"
#include "battle/units/ActionPlanner.h"
#include "battle/units/UnitModel.h"
#include "data/ConfigTables.h"
#include "data/rows/SkillRows.h"

namespace game {

using graph::BoundParameterOf;

void GameActionTask::Describe(TypeBuilder<GameActionTask>& type) { type.Base<graph::ActionTask>(); }

// Choosing an ability

class UseBasicAbilityTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<UseBasicAbilityTask>& type) { type.Base<GameActionTask>(); }

 private:
  void ExecuteHook() override {
    // Builds the base planner anew and makes it the brain's ability, so the target actions that
    // follow plan for the base action until another ability is chosen.
    Brain().UseBasicAbility();
    kLog.Info("Planning for the base action");
    EndActionSuccess();
  }
};

class UseSpecialAbilityTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<UseSpecialAbilityTask>& type) {
    type.Base<GameActionTask>().Field("configId", &UseSpecialAbilityTask::configId);
  }
  std::string InfoText() const override { return "Plan for action " + configId.DisplayText(); }

 private:
  void ExecuteHook() override {
    Brain().UseSpecialAbility();
    configId.SetValue(Brain().ConfigId());
    // Read after UseSpecialAbility, which sets brain.ability; before that call it would still be
    // the planner of an earlier choice.
    const ActionPlanner& ability = *Brain().ability;
    kLog.Info("Planning for action {}, {}; facing matters: {}", ability.actionId, ability.action->GetName(),
              ability.IsFacingDependent());
    EndActionSuccess();
  }

  BoundParameterOf<int> configId;
};

// Choosing where to go

/// By the rule of the ability's row. Fails when no target suits.
class SelectTargetTask : public GameActionTask {
 public:
  static void Describe(TypeBuilder<SelectTargetTask>& type) {
    type.Base<GameActionTask>().Field("targetPosition", &SelectTargetTask::targetPosition);
  }
  std::string InfoText() const override { return "Select the target " + targetPosition.DisplayText(); }

 private:
  // The one step that a subclass replaces. ExecuteHook keeps the publishing of the cell and the
  // handling of a failure the same for both rules.
  virtual bool Select() { return Brain().SelectTarget(); }

  void ExecuteHook() override {
    // On a failure the parameter is not written, so it keeps whatever an earlier run put there.
    if (!Select()) return EndAction(false);
    targetPosition.SetValue(Brain().targetCell);
    kLog.Info("The target is {}", engine::ToString(Brain().targetCell));
    EndActionSuccess();
  }

  BoundParameterOf<Cell> targetPosition;
};

// Swaps only the rule: the base class still publishes the cell and fails when nothing suits. It
// adds no field, since the base's Describe already names targetPosition.
class SelectDefaultTargetTask final : public SelectTargetTask {
 public:
  static void Describe(TypeBuilder<SelectDefaultTargetTask>& type) { type.Base<SelectTargetTask>(); }
  std::string InfoText() const override { return SelectTargetTask::InfoText() + " by the default rule"; }

 private:
  bool Select() override { return Brain().SelectDefaultTarget(); }
};

// Publishes the cell and the facing that UnitBrain::Decide settles on. It does not fail: when
// there is nothing to choose, Decide falls back on the unit's own cell.
class DecideActionTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<DecideActionTask>& type) {
    type.Base<GameActionTask>().Field("cell", &DecideActionTask::cell).Field("kind", &DecideActionTask::kind);
  }

 private:
  void ExecuteHook() override {
    UnitBrain& brain = Brain();
    // A unit without a pending move has no cells to weigh, so its own cell becomes the target.
    // Only targetCell is set on this path; chosenKind stays as it was.
    if (brain.HasNoPendingMove()) {
      brain.targetCell = brain.Position();
    } else {
      brain.Decide();
    }
    cell.SetValue(brain.targetCell);
    kind.SetValue(static_cast<int>(brain.chosenKind));
    EndActionSuccess();
  }

  BoundParameterOf<Cell> cell;
  BoundParameterOf<int> kind;
};

/// Heads for the nearest cell from which the ability would hit.
class PickAbilityTargetTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<PickAbilityTargetTask>& type) {
    type.Base<GameActionTask>()
        .Field("configId", &PickAbilityTargetTask::configId)
        .Field("targetPosition", &PickAbilityTargetTask::targetPosition);
  }
  std::string InfoText() const override {
    return fmt::format("For action {}, head for {}", configId.DisplayText(), targetPosition.DisplayText());
  }

 private:
  void ExecuteHook() override {
    UnitBrain& brain = Brain();
    // Set before targetCell, which is read from its anchor. A unit without a pending move gets a
    // group at its own cell with Reapply, the mode that ApplyTargetKind takes to mean that the
    // ability decides the facing. Otherwise AbilityTarget needs an ability chosen earlier in the
    // tree.
    brain.target =
        brain.HasNoPendingMove() ? CellGroup(brain.Position(), FacingMode::Reapply) : brain.AbilityTarget();
    brain.targetCell = brain.target->anchor;
    configId.SetValue(brain.ConfigId());
    targetPosition.SetValue(brain.targetCell);
    kLog.Info("For action {}, the target is {}", brain.ConfigId(), engine::ToString(brain.targetCell));
    EndActionSuccess();
  }

  BoundParameterOf<int> configId;
  BoundParameterOf<Cell> targetPosition;
};

// Doing it

/// Runs until the unit has arrived.
class MoveToTargetCellTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<MoveToTargetCellTask>& type) {
    type.Base<GameActionTask>().Field("cell", &MoveToTargetCellTask::cell);
  }
  std::string InfoText() const override { return "Move to " + cell.DisplayText(); }

 private:
  void ExecuteHook() override {
    UnitBrain& brain = Brain();
    // Kept so that StopHook unsubscribes from the very unit that was subscribed to here, without
    // asking the brain again.
    walker = brain.unit;
    // Subscribed before MoveTo, so that an arrival announced during that call is not missed.
    walker->moveFinished.Add({this, &MoveToTargetCellTask::OnArrived});
    cell.SetValue(brain.targetCell);
    kLog.Info("Moving to {}", engine::ToString(brain.targetCell));
    // No arrival is announced for a unit that need not move, or cannot get any nearer.
    const Cell heading = brain.MoveTo(brain.targetCell);
    // Compared with the cell MoveTo really heads for, not with targetCell. A unit at (2, 3) that
    // wants (9, 3) but can get no nearer is given (2, 3) back; a test against (9, 3) would fail,
    // and the action would go on waiting.
    if (brain.Position() == heading) OnArrived();
  }

  void OnArrived() {
    // One move can lead here twice, through the event and through the check after MoveTo. The
    // second call finds the action ended and does nothing.
    if (IsRunning()) EndActionSuccess();
  }

  // Takes the handler off again, so that a later move of the same unit does not call into this
  // task. The test covers a stop before a unit was stored.
  void StopHook() override {
    if (walker) walker->moveFinished.Remove({this, &MoveToTargetCellTask::OnArrived});
  }

  BoundParameterOf<Cell> cell;
  Ref<UnitModel> walker;
};

/// Faces as the decision wants.
class ApplyChosenKindTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<ApplyChosenKindTask>& type) {
    type.Base<GameActionTask>().Field("kind", &ApplyChosenKindTask::kind);
  }
  std::string InfoText() const override { return "Face as in " + kind.DisplayText(); }

 private:
  void ExecuteHook() override {
    // ApplyKind turns the unit by the brain's chosenKind, so the decision has to come earlier in
    // the tree.
    kind.SetValue(static_cast<int>(Brain().ApplyKind()));
    kLog.Info("Faced as in mode {}", kind.GetValue());
    EndActionSuccess();
  }

  BoundParameterOf<int> kind;
};

/// Runs until the action has played out, and succeeds also when it was refused.
class UseSkillTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<UseSkillTask>& type) {
    type.Base<GameActionTask>().Field("skillId", &UseSkillTask::skillId);
  }
  std::string InfoText() const override { return "Use action " + skillId.DisplayText(); }

 private:
  void ExecuteHook() override {
    const int actionId = Brain().ConfigId();
    // Stored before the skill starts, because OnDone logs the id from here instead of asking the
    // unit again.
    skillId.SetValue(actionId);
    kLog.Info("Using action {}, {}", actionId, ConfigTables::GetRow<SkillLevelRow>(actionId)->GetName());
    // A refusal is only logged here. The action is ended in OnDone alone, so it stays running
    // until the callback comes.
    if (!Brain().UseSkill({this, &UseSkillTask::OnDone})) kLog.Info("Action {} did not start", actionId);
  }

  void OnDone() {
    kLog.Info("Action {} is over", skillId.GetValue());
    // The tree may have been stopped meanwhile, and the result must not be kept for its next run.
    if (IsRunning()) EndActionSuccess();
  }

  BoundParameterOf<int> skillId;
};

// For the makers of trees

class SetMarkerTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<SetMarkerTask>& type) {
    type.Base<GameActionTask>().Field("value", &SetMarkerTask::value);
  }
  std::string InfoText() const override { return "Set the marker to " + value.DisplayText(); }

 private:
  void ExecuteHook() override {
    // Kept on the brain and not in the task, so the marker outlasts this action.
    Brain().marker = value.GetValue();
    kLog.Info("The marker is {}", Brain().marker);
    EndActionSuccess();
  }

  BoundParameterOf<bool> value;
};

// Copies two figures of the unit as they are at this moment. A later change of the unit does not
// reach the parameters until the action runs again.
class ReadUnitStatsTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<ReadUnitStatsTask>& type) {
    type.Base<GameActionTask>()
        .Field("level", &ReadUnitStatsTask::level)
        .Field("attack", &ReadUnitStatsTask::attack);
  }

 private:
  void ExecuteHook() override {
    level.SetValue(Brain().unit->GetLevel());
    attack.SetValue(Brain().unit->GetRoundedAttribute3());
    kLog.Info("The level is {}", level.GetValue());
    EndActionSuccess();
  }

  BoundParameterOf<int> level;
  /// Receives the maximum hit points, whatever its name.
  BoundParameterOf<int> attack;
};

// Fails whenever it runs, which lets a graph break off a branch on purpose. Its targetPosition
// only appears in the info text and is neither read nor written by the run.
class FailTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<FailTask>& type) {
    type.Base<GameActionTask>().Field("targetPosition", &FailTask::targetPosition);
  }
  std::string InfoText() const override { return "Fail at " + targetPosition.DisplayText(); }

 private:
  void ExecuteHook() override { EndAction(false); }

  BoundParameterOf<Cell> targetPosition;
};

// Succeeds without touching the brain, so it can stand between other actions to show in the log
// how far a run gets.
class LogTask final : public GameActionTask {
 public:
  static void Describe(TypeBuilder<LogTask>& type) { type.Base<GameActionTask>(); }

 private:
  void ExecuteHook() override {
    kLog.Info("The tree has come this far");
    EndActionSuccess();
  }
};

// A new task has to be added to this list as well: its class is defined in this source file, and
// graphs reach it only through the registered type.
void RegisterGameActionTasks() {
  RegisterTypes<UseBasicAbilityTask, UseSpecialAbilityTask, SelectTargetTask, SelectDefaultTargetTask,
                DecideActionTask, PickAbilityTargetTask, MoveToTargetCellTask, ApplyChosenKindTask,
                UseSkillTask, SetMarkerTask, ReadUnitStatsTask, FailTask, LogTask>();
}

}  // namespace game
