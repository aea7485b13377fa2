/*
 * Adds the behaviour tree classes to the registered types when `RegisterGraphTypes` calls for
 * them: first the tree with its owner and connection, then its nodes in three groups. A new node
 * class has to join one of these lists to be registered along with the others.
 */
#include "graph/GraphTypes.h"

#include "graph/tree/Composites.h"
#include "graph/tree/Decorators.h"
#include "graph/tree/Leaves.h"

namespace graph::detail {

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

}  // namespace graph::detail
