#pragma once

// Lists stand wherever one task is accepted. Their children run with the list's agent and blackboard.

#include <optional>
#include <vector>

#include "graph/tasks/Task.h"

namespace graph {

/// What the two lists share.
template <class Kind>
class TaskList : public Kind, public ITaskContainer {
 public:
  Tasks Children() const final { return {children.begin(), children.end()}; }
  bool IsEmpty() const { return children.empty(); }

  Shared<Task> Duplicate(ITaskOwner& newOwner) const final;
  void GraphStartedHook() final;
  void GraphStoppedHook() final;
  void AfterLoad() final { std::erase(children, nullptr); }

 protected:
  /// Refuses a list of the same kind, with a warning.
  void Add(Shared<Kind> child);
  std::optional<std::string> InitHook() final;
  std::vector<Shared<Kind>> ActiveChildren() const;
  /// A line for each child that is active or once was, under a header when there are several children.
  std::string Lines(std::string_view header, std::string_view (*marker)(const Kind& child)) const;

  std::vector<Shared<Kind>> children;
  /// The children that were active when the list first met an agent.
  std::optional<std::vector<Shared<Kind>>> activeAtInit;
};

enum class ExecutionMode { InSequence, InParallel };
void Describe(TypeBuilder<ExecutionMode>& type);

/// Fails as soon as a child does, and succeeds when all have.
class ActionList final : public TaskList<ActionTask> {
 public:
  static void Describe(TypeBuilder<ActionList>& type);

  void AddAction(Shared<ActionTask> action) { Add(std::move(action)); }
  std::string InfoText() const override;

  ExecutionMode executionMode = ExecutionMode::InSequence;

 private:
  void ExecuteHook() override;
  void UpdateHook() override;
  void StopHook() override;
  void PauseHook() override;
  void UpdateInSequence();
  void UpdateInParallel();

  int currentIndex = 0;
  std::vector<int> finishedIndexes;
};

enum class CheckMode { All, Any };
void Describe(TypeBuilder<CheckMode>& type);

/// True when it has no active child.
class ConditionList final : public TaskList<ConditionTask> {
 public:
  static void Describe(TypeBuilder<ConditionList>& type);

  void AddCondition(Shared<ConditionTask> condition) { Add(std::move(condition)); }
  bool RequiresAll() const { return checkMode == CheckMode::All; }
  std::string InfoText() const override;

  CheckMode checkMode = CheckMode::All;

 private:
  void EnableHook() override;
  void DisableHook() override;
  bool CheckHook() override;
};

extern template class TaskList<ActionTask>;
extern template class TaskList<ConditionTask>;

}  // namespace graph
