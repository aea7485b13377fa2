#pragma once

#include <string>

#include "graph/tasks/TaskLists.h"

namespace graph {

/// Runs one list of actions outside any graph: the component is their agent and owner, and keeps the list in
/// its stored text between loads.
class ActionListRunner final : public Behaviour, public ITaskOwner {
 public:
  static void Describe(TypeBuilder<ActionListRunner>& type);

  /// On a new object of its own.
  static ActionListRunner& Create();

  /// Made on first use when nothing was loaded.
  ActionList& GetActionList();
  Ref<IBlackboardStore> GetBlackboard() const { return blackboard; }
  /// Another one rebinds the tasks; the same does nothing.
  void SetBlackboard(Ref<IBlackboardStore> newBlackboard);

  /// Makes the runner the owner of the list and of each of its actions.
  void BindTasks();

  /// Runs the list once a frame until it ends; while it runs, another call is ignored.
  void Execute() { Execute({}); }
  void Execute(Callback<bool> finished) { Execute(*this, blackboard, std::move(finished)); }
  void Execute(Component& agent, Ref<IBlackboardStore> onBlackboard, Callback<bool> finished);
  /// One step of the list, by hand.
  Status Tick() { return Tick(*this); }
  Status Tick(Component& agent);

  Ref<Component> Agent() const override { return const_cast<ActionListRunner*>(this); }
  Ref<IBlackboardStore> Blackboard() override { return blackboard; }
  float ElapsedTime() const override { return actionList ? actionList->ElapsedTime() : 0; }
  Ref<Object> ContextObject() override { return this; }
  void AssignTaskOwners() override { BindTasks(); }
  /// A runner has no graph to send events in: they are dropped, with a warning.
  void SendEvent(const GraphEvent& event, const Value& sender) override;

  void AfterLoad() override;

  /// The list in the graphs' stored form, and the engine objects that it names by index.
  std::string serializedActionList;
  ObjectReferences objectReferences;

 private:
  void Awake() override { BindTasks(); }

  Shared<ActionList> actionList;
  Held<IBlackboardStore> blackboard;
};

}  // namespace graph
