/*
 * Adds the state machine with its owner, transition and state classes to the registered types, for
 * `RegisterGraphTypes`.
 */
#include "graph/GraphTypes.h"

#include "graph/machine/States.h"

namespace graph::detail {

void RegisterMachineTypes() {
  RegisterTypes<StateMachine, StateMachineOwner, StateTransition, ActionListState, EnterUpdateExitState,
                SubTreeState, SubStateMachineState, AnyStateNode, ConditionalActionState>();
}

}  // namespace graph::detail
