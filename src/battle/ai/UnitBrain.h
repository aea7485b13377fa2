#pragma once

#include <optional>

#include "battle/ai/AiOptions.h"
#include "battle/ai/TargetSelector.h"

namespace graph {
class BehaviourTreeOwner;
}

namespace game {

class TeamAiController;

/// One unit's AI, beside its actor and the owner of its behaviour tree. The tree's tasks (GameTasks.h) are
/// thin: what they ask and do is here. All but `Initialize` and `CanRun` need `unit`.
class UnitBrain : public Behaviour {
 public:
  enum class State { Stopped = -1, New, Queued, Running, Finished };

  static void Describe(TypeBuilder<UnitBrain>& type);

  // Its turn

  /// Does nothing until the object has an actor, and nothing again after that.
  void Initialize();
  bool CanRun();
  void StartTurn();
  void StopTurn();
  void OnTreeFinished();
  void Shutdown();

  // Questions about the unit

  std::string UnitName() const;
  Cell Position() const;
  const CellList& MoveCells() const;
  Shared<ActionPlanner> BasicAbility() const;
  Shared<ActionPlanner> SpecialAbility() const;
  /// The row of its energy action, or else of its base action.
  int ConfigId() const;
  int RemainingActions() const;
  bool HasMoveCells() const;
  bool HasNoPendingMove() const;
  bool IsInactive() const;
  /// May make its base attack.
  bool CanActAndMatch() const;
  /// Has the energy for its energy action.
  bool CanAct() const;
  /// Could use that action from where it stands.
  bool CanUseSpecial() const;
  bool SpecialRowFlag() const;
  bool SpecialReady() const;
  bool IsCandidateCell(Cell cell) const;
  bool CanTargetCell(Cell cell) const;
  bool CanActOnCell(Cell cell) const;
  bool HasTarget() const { return target.has_value(); }

  // Planning

  void RefreshMoveCells();
  void UseBasicAbility();
  void UseSpecialAbility();
  /// These two fill `target` and `targetCell`: by the ability's own rule, and by the default one.
  bool SelectTarget() { return SelectTargetBy(nullptr); }
  bool SelectDefaultTarget() { return SelectTargetBy(TargetSelector::GetDefaultRule()); }
  /// The nearest cell beyond its move from which the ability would hit.
  CellGroup AbilityTarget() const;
  /// Weighs what it could hit against what could hit it, and fills `targetCell` and `chosenKind`.
  void Decide();

  // Doing. The moves answer the cell that it heads for, and the turns the mode that was applied.

  /// Walks there, or as far along the way as it can.
  Cell MoveTo(Cell wanted);
  Cell FindReachableCell(Cell wanted) const;
  Cell ApproachTarget();
  FacingMode ApplyKind();
  FacingMode ApplyAbilityKind();
  FacingMode ApplyTargetKind();
  /// The same without the fallback on the ability: having no target is an error.
  FacingMode ApplyTargetKindOnly();
  /// False when nothing started; `onDone` runs either way.
  bool UseSkill(Callback<> onDone);

  State state = State::New;
  Ref<TeamAiController> controller;
  Ref<UnitModel> unit;
  Cell targetCell;
  FacingMode chosenKind = FacingMode::Reapply;
  AiOptionSet options;
  /// Free for a tree to set and test.
  bool marker = false;
  Shared<ActionPlanner> ability;
  std::optional<CellGroup> target;
  const TargetSelector selector{*this};

 protected:
  void Awake() override { Initialize(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Shutdown(); }

 private:
  bool SelectTargetBy(Shared<AiRuleRow> rule);
  FacingMode Face(FacingMode mode);

  Ref<graph::BehaviourTreeOwner> treeOwner;
  Ref<UnitActor> actor;
};

}  // namespace game
