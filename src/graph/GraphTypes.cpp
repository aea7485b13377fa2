#include "graph/GraphTypes.h"

#include "graph/blackboard/BlackboardComponent.h"
#include "graph/core/GraphImporter.h"
#include "graph/dialogue/DialogueNodes.h"
#include "graph/dialogue/DialogueView.h"
#include "graph/machine/States.h"
#include "graph/reflection/ReflectedMethodWrapper.h"
#include "graph/services/EventRouter.h"
#include "graph/services/Operations.h"
#include "graph/services/UpdateLoopHost.h"
#include "graph/tasks/TaskPlaceholders.h"
#include "graph/tree/Composites.h"
#include "graph/tree/Decorators.h"
#include "graph/tree/Leaves.h"

namespace graph {
namespace {

/// A variable can be a list of anything that some code describes a list of. These are always there.
template <class... Elements>
void RegisterLists() {
  RegisterTypes<std::vector<Elements>...>();
}

void RegisterCoreTypes() {
  RegisterTypes<Status, ComparisonCode, OperationCode, GraphEvent, EventData, EventRouter, UpdateLoopHost>();
  RegisterTypes<SerializedMemberRef, SerializedConstructorRef, SerializedFieldRef, SerializedEventRef,
                ReflectedActionWrapper, ReflectedFunctionWrapper>();
  RegisterTypes<BlackboardVariable, BlackboardData, BlackboardComponent, GlobalBlackboardComponent,
                ObjectParameter>();
  RegisterTypes<ActionList, ConditionList, TypeNameAction, TypeNameCondition, Connection, MissingNode,
                GraphData>();
  RegisterLists<int, float, std::string, Vector2, Vector3, Ref<GameObject>, Ref<Transform>, Value>();
}

void RegisterTreeTypes() {
  RegisterTypes<BehaviourTree, BehaviourTreeOwner, TreeConnection>();
  RegisterTypes<SequenceNode, SelectorNode, ParallelNode, PrioritySelectorNode, WeightedRandomSelectorNode,
                RotatingSelectorNode, IfElseNode, RoundRobinNode, IndexSwitchNode>();
  RegisterTypes<InvertDecorator, RemapDecorator, RepeatDecorator, LimitDecorator, TimeLimitDecorator,
                ConditionGateDecorator, WaitConditionDecorator, InterruptDecorator, TokenGuardDecorator,
                StatusMonitorDecorator, IgnoreResultDecorator, ListIterateDecorator,
                AgentOverrideDecorator>();
  RegisterTypes<ActionLeaf, ConditionLeaf, SubTreeLeaf, SubStateMachineLeaf, TaggedConnectionToggle,
                StartNodeByTag>();
}

void RegisterMachineTypes() {
  RegisterTypes<StateMachine, StateMachineOwner, StateTransition, ActionListState, EnterUpdateExitState,
                SubTreeState, SubStateMachineState, AnyStateNode, ConditionalActionState>();
}

void RegisterDialogueTypes() {
  RegisterTypes<DialogueTree, DialogueOwner, DialogueConnection, DialogueSpeaker, DialogueView>();
  RegisterTypes<SayNode, ChoiceNode, BranchOnConditionNode, FirstTrueConditionNode, RunActionNode,
                EndDialogueNode, JumpToNode, JumpToNodeById, NestedDialogueNode>();
}

}  // namespace

void RegisterGraphTypes() {
  RegisterCoreTypes();
  RegisterTreeTypes();
  RegisterMachineTypes();
  RegisterDialogueTypes();
  RegisterImporter("graph.json", ImportGraph);
}

}  // namespace graph
