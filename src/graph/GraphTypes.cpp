/*
 * Registers the framework's classes in one pass, group by group. The core types are listed here;
 * lists, trees, state machines and dialogues follow through the `detail` functions, and the task
 * library comes after them. The last step ties the name "graph.json" to `ImportGraph`. A class
 * that is in none of the groups is not registered by this call.
 */
#include "graph/GraphTypes.h"

#include "graph/blackboard/BlackboardComponent.h"
#include "graph/core/GraphImporter.h"
#include "graph/reflection/ReflectedMethodWrapper.h"
#include "graph/services/EventRouter.h"
#include "graph/services/Operations.h"
#include "graph/services/UpdateLoopHost.h"
#include "graph/tasks/TaskLists.h"
#include "graph/tasks/TaskPlaceholders.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

void RegisterCoreTypes() {
  RegisterTypes<Status, ComparisonCode, OperationCode, GraphEvent, EventData, EventRouter, UpdateLoopHost>();
  RegisterTypes<SerializedMemberRef, SerializedConstructorRef, SerializedFieldRef, SerializedEventRef,
                ReflectedActionWrapper, ReflectedFunctionWrapper>();
  RegisterTypes<BlackboardVariable, BlackboardData, BlackboardComponent, GlobalBlackboardComponent,
                ObjectParameter>();
  RegisterTypes<ActionList, ConditionList, TypeNameAction, TypeNameCondition, Connection, MissingNode,
                GraphData>();
}

}  // namespace

void RegisterGraphTypes() {
  RegisterCoreTypes();
  detail::RegisterListTypes();
  detail::RegisterTreeTypes();
  detail::RegisterMachineTypes();
  detail::RegisterDialogueTypes();
  RegisterTaskLibrary();
  RegisterImporter("graph.json", ImportGraph);
}

}  // namespace graph
