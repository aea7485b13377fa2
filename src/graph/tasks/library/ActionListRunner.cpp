/*
 * Holds an action list on a component and runs it there without a graph. AfterLoad rebuilds the
 * list from its text and object references, BindTasks makes the component the owner of the list
 * and its actions, and Execute or Tick then runs it for an agent. Changing the blackboard binds
 * the tasks again.
 */
#include "graph/tasks/library/ActionListRunner.h"

#include "engine/application/Application.h"
#include "engine/application/Debug.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {

void ActionListRunner::Describe(TypeBuilder<ActionListRunner>& type) {
  type.Base<Behaviour>()
      .Field("serializedActionList", &ActionListRunner::serializedActionList)
      .Field("objectReferences", &ActionListRunner::objectReferences);
}

ActionListRunner& ActionListRunner::Create() {
  return GameObject::Create("Action List Runner").AddComponent<ActionListRunner>();
}

ActionList& ActionListRunner::GetActionList() {
  if (!actionList) actionList = Task::CreateOf<ActionList>(*this);
  return *actionList;
}

void ActionListRunner::SetBlackboard(Ref<IBlackboardStore> newBlackboard) {
  if (newBlackboard == blackboard) return;
  // Stored before binding, because tasks that ask their owner for the blackboard are answered from
  // this field.
  blackboard = Held<IBlackboardStore>(newBlackboard);
  BindTasks();
}

void ActionListRunner::BindTasks() {
  ActionList& list = GetActionList();
  list.SetOwner(this);
  for (const Shared<Task>& action : list.Children()) action->SetOwner(this);
}

void ActionListRunner::Execute(Component& agent, Ref<IBlackboardStore> onBlackboard,
                               Callback<bool> finished) {
  // Outside play mode the call is dropped and `finished` is not called.
  if (!Application::IsPlaying()) return;
  GetActionList().ExecuteIndependent(agent, onBlackboard, std::move(finished));
}

Status ActionListRunner::Tick(Component& agent) { return GetActionList().Execute(agent, blackboard); }

void ActionListRunner::SendEvent(const GraphEvent& event, const Value&) {
  Debug::LogWarning(fmt::format("An action list runner sends no events; \"{}\" is dropped", event.name),
                    this);
}

void ActionListRunner::AfterLoad() {
  actionList = GraphSerializer::Deserialize<Shared<ActionList>>(serializedActionList, objectReferences);
  // Text that yields no list leaves an empty one, so the pointer is set after every load.
  if (!actionList) actionList = Task::CreateOf<ActionList>(*this);
}

void detail::RegisterRunnerTypes() { RegisterTypes<ActionListRunner>(); }

}  // namespace graph
